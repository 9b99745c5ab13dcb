// The games window: the list of the games in the game table (dudiza_d.ini),
// with buttons to open a game in a window of its own, and to add, delete
// and rename games. It holds the table for the whole run; closing it only
// hides it. Every change is written to the file at once (core/game_table.h
// does the work; this window paints and routes).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/support/ini_file.h"
#include "core/support/xstr.h"
#include "ui/game_list.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

enum class TableChange;
class TGameWindow;

class TGameViewer final : public TWindow {
 public:
  static constexpr Rect startBounds{1, 30, 34, 15};  // (1, 30)-(35, 45)

  // confirmDel: deleting a game or a line asks first.
  TGameViewer(finalcut::FWidget* desktop, bool confirmDel);
  // Drops the table without writing it; open game windows stop using it.
  ~TGameViewer() override;

  // Reads the game table (a missing file is an empty table) and lists its
  // games.
  void load(const XStr& path);
  void handleCommand(Command command);
  // Brings the window to the front (shown again if hidden) with the focus
  // on its list.
  void showAndFocus();

  // The offset viewer's focused offset, for a game window's "+ Offset".
  std::function<std::optional<int32_t>()> focusedOffset;

  // For the game windows.
  bool confirmDeletion() const;
  void reportUnsaved(TableChange change) const;
  // A game window changed lines of the table: every game window shows its
  // game again (two windows may show the same game).
  void linesChanged();
  void windowClosed(TGameWindow* window);

 private:
  void openGame();
  void addGame();
  void deleteGame();
  void editGame();
  void refocusList();
  // After a change made here: write-failure report, reload, and every game
  // window finds its game again (or closes when it is gone).
  void afterChange(TableChange change);

  TGameList list;  // first child: focused first, then the buttons in tab order
  finalcut::FButton addButton;
  finalcut::FButton deleteButton;
  finalcut::FButton editButton;
  finalcut::FButton openButton;
  IniFile ini;
  bool confirmDel;
  std::vector<TGameWindow*> windows;

 protected:
  void adjustSize() override;
};

}  // namespace brenmarrow
