// The game viewer window: the table of known games and their offsets. For
// now the window itself: placed at its start-up rectangle, titled, and
// hidden (never destroyed) when closed; its list and buttons come later.
#pragma once

#include "ui/window.h"

namespace brenmarrow {

class TGameViewer final : public TWindow {
 public:
  static constexpr Rect startBounds{1, 30, 34, 15};  // (1, 30)-(35, 45)

  explicit TGameViewer(finalcut::FWidget* desktop);
};

}  // namespace brenmarrow
