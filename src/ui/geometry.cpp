/*
 * Fits a rectangle onto the desktop, size before position, and PlaceMemory keeps the wanted
 * rectangle beside the fitted one so that a grown desktop gets it back.
 */
#include "ui/geometry.h"

#include <algorithm>

namespace brenmarrow {

Rect fitInto(Rect r, int desktopWidth, int desktopHeight, int minWidth, int minHeight) {
  r.width = std::max(minWidth, std::min(r.width, desktopWidth));
  r.height = std::max(minHeight, std::min(r.height, desktopHeight));
  r.x = std::max(0, std::min(r.x, desktopWidth - r.width));
  r.y = std::max(0, std::min(r.y, desktopHeight - r.height));
  return r;
}

void PlaceMemory::note(const Rect& now) {
  // A rectangle equal to the squeezed placement is no user change, so the wanted rectangle stays.
  if (!squeezed || !(now == placed)) wanted = now;
}

Rect PlaceMemory::fit(int desktopWidth, int desktopHeight, int minWidth, int minHeight) {
  placed = fitInto(wanted, desktopWidth, desktopHeight, minWidth, minHeight);
  squeezed = !(placed == wanted);
  return placed;
}

}  // namespace brenmarrow
