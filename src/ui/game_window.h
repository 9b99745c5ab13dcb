// A game window: the lines of one game of the game table (its named
// offsets, comments and blank lines), with buttons to put a value at the
// focused line's offset, to add, delete and edit lines, and to record the
// offset viewer's focused offset as a new line. It holds its game by id:
// the table belongs to the games window, which shows every change in every
// game window and closes those whose game is gone.
#pragma once

#include "core/game_table.h"
#include "ui/game_list.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

class TGameViewer;
class TMainApp;

class TGameWindow final : public TWindow {
 public:
  // At (x, y)-(x + 35, y + 15) in desktop cells, kept on a smaller desktop,
  // titled with the game's name. The application asks for lines, puts
  // and logs; it outlives the window.
  TGameWindow(int x, int y, LineId game, GameTable& table, TGameViewer& viewer, TMainApp& mainApp,
              finalcut::FWidget* desktop);
  ~TGameWindow() override;

  // Shows the game's lines and name as the table has them now.
  void fill();
  LineId game() const { return gameId; }
  // The games window or its table is going away: use neither again.
  void detach();
  void handleCommand(CommandId command);
  void showAndFocus();

 protected:
  void onClose(finalcut::FCloseEvent* ev) override;
  void adjustSize() override;

 private:
  // The focused line, or the header while the game has no lines.
  LineId currentLine() const;
  void put();
  void addLine(const XStr& offered);
  void deleteLine();
  void editLine();
  void afterChange(const TableEdit& edit);
  void setTitle();

  TGameList list;
  finalcut::FButton addButton;
  finalcut::FButton deleteButton;
  finalcut::FButton editButton;
  finalcut::FButton addOffsetButton;
  finalcut::FButton putButton;
  GameTable* table;
  LineId gameId;
  TGameViewer* viewer;
  TMainApp* app;  // never null
};

}  // namespace brenmarrow
