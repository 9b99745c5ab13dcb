// Message windows: a modal text window with an OK button that sizes and
// places itself from its text and opens with a short growing animation, and
// the one-line text request.
#pragma once

#include "core/support/xstr.h"
#include "ui/message_layout.h"

namespace finalcut {
class FWidget;
}

namespace brenmarrow {

// Shows text (lines each ended by a line feed) with title; flags are the
// frontend's placement flags. Returns when the window is closed (OK, Enter,
// Esc or the window menu).
void showMessage(finalcut::FWidget* desktop, const XStr& text, const XStr& title, int flags,
                 TextAlign align = TextAlign::centred);

// Asks for one line (at most requestLineLength characters, initial text
// cut to that). The confirmed text, or the empty text when the request was
// cancelled.
constexpr int requestLineLength = 200;
XStr inputRequest(finalcut::FWidget* desktop, const XStr& title, const XStr& initial);

}  // namespace brenmarrow
