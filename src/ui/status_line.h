// The status line at the bottom of the screen: each item shows its
// language text with the part between tildes in the hot-key colour
// ("~Alt-X~ Exit"), so the key names are the ones the menus show, not
// FINAL CUT's own ("Meta+X").
// Clicking an item runs its command; the keys themselves are bound in the
// application's hot-key table, so key-only items (F10) need no entry here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/commands.h"

#include <final/final.h>

namespace brenmarrow {

class TStatusLine final : public finalcut::FStatusBar {
 public:
  struct Item {
    std::string text;  // tilde markup
    CommandId command;
  };

  TStatusLine(finalcut::FWidget* desktop, std::vector<Item> items, std::function<void(CommandId)> run);

  // The item under a 1-based column, or -1.
  int itemAt(int column) const;

  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseUp(finalcut::FMouseEvent* ev) override;
  void onMouseMove(finalcut::FMouseEvent* ev) override;

 private:
  void draw() override;
  // First and one-past-last column of every item, 1-based.
  std::vector<std::pair<int, int>> spans() const;

  std::vector<Item> items;
  std::function<void(CommandId)> run;
  int pressed = -1;  // item under the held mouse button
};

}  // namespace brenmarrow
