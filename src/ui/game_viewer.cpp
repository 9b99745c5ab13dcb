#include "ui/game_viewer.h"

#include <algorithm>
#include <cstring>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/button_column.h"
#include "ui/game_window.h"
#include "ui/main_app.h"
#include "ui/message_window.h"
#include "ui/random_number.h"
#include "ui/window_list.h"

namespace brenmarrow {

TGameViewer::TGameViewer(finalcut::FWidget* desktop, TMainApp& mainApp, bool confirmDeletions)
    : TWindow{desktop, lngStr(txt::gameViewerTitle), startBounds},
      list{this},
      addButton{buttonText(txt::buttonAdd), this},
      deleteButton{buttonText(txt::buttonDelete), this},
      editButton{buttonText(txt::buttonEdit), this},
      openButton{buttonText(txt::buttonOpen), this},
      app(&mainApp),
      confirmDel(confirmDeletions) {
  connectButtons({{&addButton, cmGvAdd}, {&deleteButton, cmGvDelete}, {&editButton, cmGvEdit}, {&openButton, cmGvOpen}},
                 [this](CommandId c) { handleCommand(c); });
  list.addCallback("clicked", [this] { handleCommand(cmGvOpen); });  // Enter or a double click
}

TGameViewer::~TGameViewer() {
  const std::vector<TGameWindow*> open = std::move(windows);
  windows.clear();
  for (TGameWindow* w : open) w->detach();
  list.forget();
}

void TGameViewer::adjustSize() {
  FDialog::adjustSize();
  layoutButtonColumn(*this, {&openButton, &addButton, &deleteButton, &editButton}, list, ButtonColumn{11, 13});
}

void TGameViewer::load(const XStr& path) {
  if (!table.load(path))
    app->frontend().log(XStr::format(lngStr(txt::gameTableNotRead), std::strerror(table.readError()), path));
  showTableAgain();
}

void TGameViewer::handleCommand(CommandId command) {
  switch (command) {
    case cmGvOpen:
      openGame();
      break;
    case cmGvAdd:
      addGame();
      break;
    case cmGvDelete:
      deleteGame();
      break;
    case cmGvEdit:
      editGame();
      break;
    default:
      return;
  }
  // A button pressed by its hot key took the focus; Enter opens the
  // focused game again.
  if (command != cmGvOpen) refocusList();
}

void TGameViewer::refocusList() {
  if (isWindowHidden() || !isShown()) return;
  list.setFocus();
  redraw();
}

void TGameViewer::openGame() {
  const LineId game = list.focusedLine();
  if (!table.isGame(game)) return;
  const int x = randomBelow(30);
  const int y = randomBelow(10);
  auto* window = new TGameWindow{x, y, game, table, *this, *app, getParentWidget()};  // owned by the desktop
  windows.push_back(window);
  window->showAndFocus();
}

void TGameViewer::addGame() {
  const LineId current = list.focusedLine();
  const XStr name = app->frontend().inputRequest(lngStr(txt::gameNameTitle), XStr());
  afterChange(table.addGame(current, name.c_str()));
}

void TGameViewer::deleteGame() {
  const LineId current = list.focusedLine();
  if (!table.isGame(current)) return;
  if (confirmDel && !app->frontend().confirm(lngStr(txt::reallyDelete))) return;
  afterChange(table.removeGame(current));
}

void TGameViewer::editGame() {
  const LineId current = list.focusedLine();
  if (!table.isGame(current)) return;
  const auto initial = editableText(table, current, *app);
  if (!initial) return;
  const XStr text = app->frontend().inputRequest(lngStr(txt::gameNameTitle), *initial);
  afterChange(table.setLine(current, text.c_str()));
}

void TGameViewer::afterChange(const TableEdit& edit) {
  if (edit.change == TableChange::none) return;
  showTableAgain();
  if (table.isGame(edit.line)) list.focusLine(edit.line);
  reportUnsaved(edit.change);
}

// Every window lets go of a game that is gone before any of them closes:
// closing moves the focus, which redraws windows.
void TGameViewer::showTableAgain() {
  list.showRows(table, table.games());
  std::vector<TGameWindow*> gone;
  for (TGameWindow* w : windows) {
    if (table.isGame(w->game()))
      w->fill();
    else
      gone.push_back(w);
  }
  for (TGameWindow* w : gone) w->detach();
  for (TGameWindow* w : gone) w->close();
}

void TGameViewer::showAndFocus() {
  WindowList::bringToFront(this);
  list.setFocus();
  list.redraw();
}

bool TGameViewer::confirmDeletion() const { return confirmDel; }

// Only after every list is current: the message window redraws the screen.
void TGameViewer::reportUnsaved(TableChange change) const {
  if (change == TableChange::saveFailed) app->frontend().message(tableNotSavedText(table.path(), table.problem()));
}

void TGameViewer::windowClosed(TGameWindow* window) {
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

std::optional<XStr> editableText(const GameTable& table, LineId line, TMainApp& mainApp) {
  const std::string written = table.written(line);
  if (!fitsRequestLine(written, requestLineLength)) {
    mainApp.frontend().message(lngStr(txt::lineNotEditable));
    return std::nullopt;
  }
  return XStr(written.c_str());
}

}  // namespace brenmarrow
