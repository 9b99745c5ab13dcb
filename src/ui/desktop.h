// The desktop: the application's one child and the parent of the menu bar,
// the status line and every window. It fills the screen with a dotted
// pattern (the bare desktop stands apart from the windows), stays below
// every window, never takes the focus, and being a window itself it also
// receives clicks on the bare desktop (which set the mouse position that
// message windows open near).
#pragma once

#include <final/final.h>

namespace brenmarrow {

class TDesktop final : public finalcut::FWindow {
 public:
  explicit TDesktop(finalcut::FWidget* app);

 protected:
  void draw() override;
  void adjustSize() override;
};

}  // namespace brenmarrow
