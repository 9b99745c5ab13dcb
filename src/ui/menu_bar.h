// The menu bar: the system menu (titled with the ≡ glyph, opened with
// Alt-Space too), File, Commands and Window, each made from its rows of the
// action table (ui/action_table.h). Labels are language texts; the key
// shown at the right of an entry is its key text ("Alt-X", "Shift-F4"), padded into
// the label because FINAL CUT would print its own key names. The keys
// themselves are the application's hot keys; choosing an entry runs its
// command.
#pragma once

#include <functional>

#include "ui/commands.h"

#include <final/final.h>

namespace brenmarrow {

class TMenuBar final : public finalcut::FMenuBar {
 public:
  TMenuBar(finalcut::FWidget* desktop, std::function<void(CommandId)> run);

  // Opens the bar as F10 does.
  void activate();

  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  // Members, not heap children: an FMenu's own bar item is a second child
  // of the bar, so the menus must go before the bar deletes its children.
  finalcut::FMenu system;
  finalcut::FMenu file;
  finalcut::FMenu commands;
  finalcut::FMenu window;
};

// Clears what FINAL CUT leaves behind after a menu closed with no window to
// go back to: items that stay selected (and so ignore their hot keys) and
// the focus on a hidden menu (where keys would stop reaching the program).
// Runs once per event-loop pass.
void menuFocusFix();

}  // namespace brenmarrow
