#include "ui/mouse_position.h"

#include <final/final.h>

namespace brenmarrow {

namespace {
std::optional<Cell> last;
}

void noteMouseEvent(const finalcut::FEvent* ev) {
  using finalcut::Event;
  switch (ev->getType()) {
    case Event::MouseDown:
    case Event::MouseUp:
    case Event::MouseMove:
    case Event::MouseDoubleClick: {
      const auto* m = static_cast<const finalcut::FMouseEvent*>(ev);
      last = Cell{m->getTermX() - 1, m->getTermY() - 1};
      break;
    }
    case Event::MouseWheel: {
      const auto* w = static_cast<const finalcut::FWheelEvent*>(ev);
      last = Cell{w->getTermX() - 1, w->getTermY() - 1};
      break;
    }
    default:
      break;
  }
}

std::optional<Cell> lastMousePosition() { return last; }

}  // namespace brenmarrow
