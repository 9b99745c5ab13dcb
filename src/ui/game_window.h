// A game window: the lines of one game of the game table (its named
// offsets, comments and blank lines), with buttons to put a value at the
// focused line's offset, to add, delete and edit lines, and to record the
// offset viewer's focused offset as a new line. The table belongs to the
// games window, which keeps every open game window pointing at live lines.
#pragma once

#include "core/support/ini_file.h"
#include "ui/game_list.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

class TGameViewer;
enum class TableChange;

class TGameWindow final : public TWindow {
 public:
  // At (x, y)-(x + 35, y + 15) in desktop cells, kept on a smaller desktop,
  // titled with the game's name.
  TGameWindow(int x, int y, IniNode* section, IniFile* ini, TGameViewer& viewer, finalcut::FWidget* desktop);
  ~TGameWindow() override;

  // Rebuilds the list from the lines of the game.
  void fill();
  IniNode* game() const { return section; }
  // The table was read again: section is the same game's header now.
  void rebind(IniNode* newSection);
  // The games window or its table is going away: use neither again.
  void detach();
  void handleCommand(Command command);
  void showAndFocus();

 protected:
  void onClose(finalcut::FCloseEvent* ev) override;
  void adjustSize() override;

 private:
  // The focused line, or the header while the game has no lines.
  IniNode* currentLine();
  void put();
  void addLine(const XStr& offered);
  void deleteLine();
  void editLine();
  void afterChange(TableChange change, const IniNode* focus);
  void setTitle();

  TGameList list;
  finalcut::FButton addButton;
  finalcut::FButton deleteButton;
  finalcut::FButton editButton;
  finalcut::FButton addOffsetButton;
  finalcut::FButton putButton;
  IniFile* ini;
  IniNode* section;
  TGameViewer* viewer;
};

}  // namespace brenmarrow
