#include "ui/game_window.h"

#include <algorithm>

#include "core/game_table.h"
#include "core/support/out_str.h"
#include "ui/display_text.h"
#include "ui/game_viewer.h"
#include "ui/hotkey_text.h"
#include "ui/main_app.h"
#include "ui/window_list.h"

namespace brenmarrow {

using finalcut::FPoint;
using finalcut::FSize;

namespace {

finalcut::FString buttonText(int no) { return finalcut::FString{hotkeyMarkup(lngText(no))}; }

XStr gameName(const IniNode* section) { return XStr(section ? section->name : nullptr); }

}  // namespace

TGameWindow::TGameWindow(int x, int y, IniNode* gameHeader, IniFile* table, TGameViewer& owner,
                         finalcut::FWidget* desktop)
    : TWindow{desktop, gameName(gameHeader), Rect{x, y, 35, 15}},
      list{this},
      addButton{buttonText(102), this},
      deleteButton{buttonText(104), this},
      editButton{buttonText(105), this},
      addOffsetButton{buttonText(108), this},
      putButton{buttonText(71), this},
      ini(table),
      section(gameHeader),
      viewer(&owner) {
  const std::pair<finalcut::FButton*, Command> buttons[] = {{&addButton, cmGvAdd},
                                                            {&deleteButton, cmGvDelete},
                                                            {&editButton, cmGvEdit},
                                                            {&addOffsetButton, cmGvAddOffset},
                                                            {&putButton, cmGvPut}};
  for (const auto& [button, command] : buttons) {
    const Command c = command;
    button->addCallback("clicked", [this, c] { handleCommand(c); });
  }
  list.addCallback("clicked", [this] { handleCommand(cmGvPut); });  // Enter or a double click
  fill();
}

TGameWindow::~TGameWindow() { detach(); }

void TGameWindow::adjustSize() {
  FDialog::adjustSize();
  const int w = static_cast<int>(getClientWidth());
  const int h = static_cast<int>(getClientHeight());
  putButton.setGeometry(FPoint{1, 2}, FSize{11, 1});
  addButton.setGeometry(FPoint{1, 4}, FSize{11, 1});
  deleteButton.setGeometry(FPoint{1, 6}, FSize{11, 1});
  editButton.setGeometry(FPoint{1, 8}, FSize{11, 1});
  addOffsetButton.setGeometry(FPoint{1, 10}, FSize{11, 1});
  list.setGeometry(FPoint{13, 2}, FSize{static_cast<std::size_t>(std::max(w - 13, 4)),
                                        static_cast<std::size_t>(std::max(h - 1, 3))});
}

void TGameWindow::fill() {
  if (!section) {
    list.forget();
    return;
  }
  collectGameLines(section, list.nodes);
  list.showRows();
}

void TGameWindow::rebind(IniNode* newSection) {
  section = newSection;
  setTitle();
  fill();
}

void TGameWindow::detach() {
  if (viewer) viewer->windowClosed(this);
  viewer = nullptr;
  ini = nullptr;
  section = nullptr;
  list.forget();
}

void TGameWindow::showAndFocus() {
  WindowList::bringToFront(this);
  list.setFocus();
  list.redraw();
}

void TGameWindow::setTitle() {
  const XStr name = gameName(section);
  setText(finalcut::FString{displayText(name.c_str(), static_cast<std::size_t>(name.size()))});
  redraw();
}

// Closing destroys the window: it leaves the window list and the games
// window's list of game windows at once, since the library deletes it only
// later.
void TGameWindow::onClose(finalcut::FCloseEvent* ev) {
  ev->accept();
  detach();
  windowList().remove(this);
  windowList().focusAfterHide(this);
}

IniNode* TGameWindow::currentLine() {
  IniNode* focused = list.focusedNode();
  return focused ? focused : section;
}

void TGameWindow::handleCommand(Command command) {
  if (!section || !viewer || !app) return;
  switch (command) {
    case cmGvPut:
      put();
      break;
    case cmGvAdd:
      addLine(XStr());
      break;
    case cmGvDelete:
      deleteLine();
      break;
    case cmGvEdit:
      editLine();
      break;
    case cmGvAddOffset:
      if (viewer->focusedOffset)
        if (const auto offset = viewer->focusedOffset()) addLine(offsetLineOffer(*offset));
      break;
    default:
      return;
  }
  // A button pressed by its hot key took the focus; Enter puts at the
  // focused line again.
  if (command != cmGvPut && section && isShown()) {
    list.setFocus();
    redraw();
  }
}

void TGameWindow::put() {
  const auto offset = putOffsetText(*currentLine());
  if (offset && app->putDialog) app->putDialog(*offset);
}

void TGameWindow::addLine(const XStr& offered) {
  IniNode* after = currentLine();
  const XStr text = app->inputRequest(lngStr(107), offered);
  if (!ini || text.empty()) return;
  const TableChange change = insertLine(*ini, after, text);
  afterChange(change, after->next);
}

void TGameWindow::deleteLine() {
  IniNode* line = currentLine();
  if (line == section) return;
  if (viewer->confirmDeletion() && !app->confirm(lngStr(106))) return;
  if (!ini) return;
  afterChange(removeLine(*ini, line), nullptr);
}

void TGameWindow::editLine() {
  IniNode* line = currentLine();
  if (line == section) return;
  const XStr text = app->inputRequest(lngStr(107), line->toString());
  if (!ini) return;
  afterChange(setLine(*ini, line, text), line);
}

// Every game window shows its game again: another one may show this game
// and hold the line just removed.
void TGameWindow::afterChange(TableChange change, const IniNode* focus) {
  if (change == TableChange::none || !viewer) return;
  viewer->linesChanged();
  if (focus) list.focusNode(focus);
  viewer->reportUnsaved(change);  // its message redraws: every list is current by now
}

}  // namespace brenmarrow
