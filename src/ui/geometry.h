// Rectangles in desktop cells and how windows are kept on a desktop that
// may be smaller than the layout was made for. Coordinates are 0-based, the
// desktop's top-left cell (just below the menu bar) being (0, 0).
#pragma once

namespace brenmarrow {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }    // exclusive
  int bottom() const { return y + height; }  // exclusive
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

// One cell: of the desktop or, where said, of the screen.
struct Cell {
  int x;
  int y;
};

// A rectangle from corners, the form window and dialog layouts are written
// in: a inclusive, b exclusive.
inline Rect fromCorners(int ax, int ay, int bx, int by) { return Rect{ax, ay, bx - ax, by - ay}; }

// The rectangle moved (and, where it is larger than the desktop, shrunk,
// but never below the minimum size) so that it lies on the desktop.
Rect fitInto(Rect r, int desktopWidth, int desktopHeight, int minWidth = 1, int minHeight = 1);

// Where a window wants to be while a smaller desktop keeps it moved or
// shrunk: once the desktop grows again it goes back to that place and size,
// unless the user moved or resized it meanwhile (then that is its place).
class PlaceMemory {
 public:
  // The window's rectangle just before the desktop changed size.
  void note(const Rect& now);
  // Where the window goes on a desktop of the given size.
  Rect fit(int desktopWidth, int desktopHeight, int minWidth, int minHeight);
  // Where the window really went (its own minimum size may have kept it larger).
  void settled(const Rect& actual) { placed = actual; }

 private:
  Rect wanted;
  Rect placed;
  bool squeezed = false;  // placed differs from wanted because the desktop is too small
};

}  // namespace brenmarrow
