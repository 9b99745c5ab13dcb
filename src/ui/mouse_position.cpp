#include "ui/mouse_position.h"

#include <final/final.h>

namespace brenmarrow {

namespace {

std::optional<Cell> last;

// FINAL CUT hands every mouse report to one command kept by FMouseControl,
// which then finds the widget under the mouse and sends it the event; the
// widgets themselves (buttons, input lines, lists) never pass the event on.
// That command is the one place that sees every report, but FMouseControl
// keeps it private. An explicit template instantiation may name a private
// member (access is not checked there), and the friend function defined by
// it hands out the member pointer.
struct EventCommand {
  using Member = finalcut::FMouseCommand finalcut::FMouseControl::*;
  friend Member memberOf(EventCommand);
};

template <typename Tag, typename Tag::Member member>
struct MemberAccess {
  friend typename Tag::Member memberOf(Tag) { return member; }
};

template struct MemberAccess<EventCommand, &finalcut::FMouseControl::event_cmd>;

}  // namespace

void watchMouse() {
  auto& mouse = finalcut::FMouseControl::getInstance();
  const finalcut::FMouseCommand deliver = mouse.*memberOf(EventCommand{});
  mouse.setEventCommand(finalcut::FMouseCommand{[deliver](const finalcut::FMouseData& report) {
    const finalcut::FPoint& cell = report.getPos();  // 1-based screen cell
    last = Cell{cell.getX() - 1, cell.getY() - 1};
    deliver.execute(report);
  }});
}

std::optional<Cell> lastMousePosition() { return last; }

}  // namespace brenmarrow
