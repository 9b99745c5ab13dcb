// The games window: the list of the games in the game table (dudiza_d.ini),
// with buttons to open a game in a window of its own, and to add, delete
// and rename games. It holds the table (core/game_table.h, which does the
// work) for the whole run; closing it only hides it. Every change is
// written to the file at once; every window then shows the table again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/game_table.h"
#include "core/support/xstr.h"
#include "ui/game_list.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

class TGameWindow;
class TMainApp;

class TGameViewer final : public TWindow {
 public:
  static constexpr Rect startBounds{1, 30, 34, 15};  // (1, 30)-(35, 45)

  // confirmDel: deleting a game or a line asks first. The application
  // asks for names and lines, shows messages and logs; it outlives the
  // window.
  TGameViewer(finalcut::FWidget* desktop, TMainApp& mainApp, bool confirmDel);
  // Drops the table without writing it; open game windows stop using it.
  ~TGameViewer() override;

  // Reads the game table (a missing file is an empty table) and lists its
  // games; a table that cannot be read is logged.
  void load(const XStr& path);
  void handleCommand(CommandId command);
  // Brings the window to the front (shown again if hidden) with the focus
  // on its list.
  void showAndFocus();

  // The offset viewer's focused offset, for a game window's "+ Offset".
  std::function<std::optional<int32_t>()> focusedOffset;

  // For the game windows.
  bool confirmDeletion() const;
  // The table changed: the games window and every game window show it
  // again; a game window whose game is gone closes.
  void showTableAgain();
  // After showTableAgain: the message when the change could not be saved.
  void reportUnsaved(TableChange change) const;
  void windowClosed(TGameWindow* window);

 private:
  void openGame();
  void addGame();
  void deleteGame();
  void editGame();
  void refocusList();
  void afterChange(const TableEdit& edit);

  TGameList list;  // first child: focused first, then the buttons in tab order
  finalcut::FButton addButton;
  finalcut::FButton deleteButton;
  finalcut::FButton editButton;
  finalcut::FButton openButton;
  GameTable table;
  TMainApp* app;  // never null
  bool confirmDel;
  std::vector<TGameWindow*> windows;

 protected:
  void adjustSize() override;
};

// The text of a game line offered for editing, or nothing (and the reason
// shown by mainApp) when the one-line request could not hold it unchanged.
std::optional<XStr> editableText(const GameTable& table, LineId line, TMainApp& mainApp);

}  // namespace brenmarrow
