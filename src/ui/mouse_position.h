// Where the mouse was last seen. A terminal reports the mouse only while a
// button is down, so this is the cell of the last press, drag or release
// that reached one of the program's windows, the desktop, the menu bar or
// the status line; nothing before the first one.
#pragma once

#include <optional>

#include "ui/geometry.h"

namespace finalcut {
class FEvent;
}

namespace brenmarrow {

// Records the screen cell (0-based) of a mouse event; other events are
// ignored.
void noteMouseEvent(const finalcut::FEvent* ev);
std::optional<Cell> lastMousePosition();

}  // namespace brenmarrow
