// Base of the program's permanent windows (the two console windows, the
// game viewer): a framed, non-modal FDialog on the desktop that hides
// instead of closing, ignores Esc (Esc cancels dialogs and menus; a window
// goes away only by its close command, so a stray Esc never hides one),
// leaves every hot key to the application (Shift-F10 would open FINAL
// CUT's window menu), and reports mouse positions for the placement of
// message windows.
// It adds itself to the window list; Alt-digit cannot reach it (no number).
#pragma once

#include "core/support/xstr.h"
#include "ui/geometry.h"

#include <final/final.h>

namespace brenmarrow {

class TWindow : public finalcut::FDialog {
 public:
  // bounds: the start-up rectangle in desktop cells; a smaller desktop
  // moves and shrinks the window onto it.
  TWindow(finalcut::FWidget* desktop, const XStr& title, const Rect& bounds);
  ~TWindow() override;

  void hideWindow();

 protected:
  void onClose(finalcut::FCloseEvent* ev) override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
};

// The desktop size a window placed on parent can use.
int desktopWidthOf(const finalcut::FWidget* parent);
int desktopHeightOf(const finalcut::FWidget* parent);

}  // namespace brenmarrow
