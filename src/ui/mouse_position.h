// Where the mouse was last seen. A terminal reports the mouse only while a
// button is down, so this is the cell of the last press, drag, release or
// wheel notch anywhere on the screen (windows, their buttons, lines and
// lists, the desktop, the menu bar, the status line); nothing before the
// first one.
#pragma once

#include <optional>

#include "ui/geometry.h"

namespace brenmarrow {

// From now on every mouse report the toolkit delivers is recorded before it
// reaches its widget. Call once, after the application object exists.
void watchMouse();
std::optional<Cell> lastMousePosition();

}  // namespace brenmarrow
