#include "ui/game_viewer.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_table.h"
#include "core/support/out_str.h"
#include "ui/game_window.h"
#include "ui/hotkey_text.h"
#include "ui/main_app.h"
#include "ui/window_list.h"

namespace brenmarrow {

using finalcut::FPoint;
using finalcut::FSize;

namespace {

finalcut::FString buttonText(int no) { return finalcut::FString{hotkeyMarkup(lngText(no))}; }

// (rand x n) / 32768 over a 15-bit rand, as window placement has always
// been computed: 0 .. n - 1 whatever RAND_MAX the C library has.
int random(int n) { return static_cast<int>(static_cast<long>(std::rand() & 0x7fff) * n / 32768); }

}  // namespace

TGameViewer::TGameViewer(finalcut::FWidget* desktop, bool confirmDeletions)
    : TWindow{desktop, lngStr(100), startBounds},
      list{this},
      addButton{buttonText(102), this},
      deleteButton{buttonText(104), this},
      editButton{buttonText(105), this},
      openButton{buttonText(101), this},
      confirmDel(confirmDeletions) {
  const std::pair<finalcut::FButton*, Command> buttons[] = {
      {&addButton, cmGvAdd}, {&deleteButton, cmGvDelete}, {&editButton, cmGvEdit}, {&openButton, cmGvOpen}};
  for (const auto& [button, command] : buttons) {
    const Command c = command;
    button->addCallback("clicked", [this, c] { handleCommand(c); });
  }
  list.addCallback("clicked", [this] { handleCommand(cmGvOpen); });  // Enter or a double click
}

TGameViewer::~TGameViewer() {
  const std::vector<TGameWindow*> open = std::move(windows);
  windows.clear();
  for (TGameWindow* w : open) w->detach();
  list.forget();
}

// The list takes the room right of the buttons; its frame carries the
// scroll bars.
void TGameViewer::adjustSize() {
  FDialog::adjustSize();
  const int w = static_cast<int>(getClientWidth());
  const int h = static_cast<int>(getClientHeight());
  openButton.setGeometry(FPoint{1, 2}, FSize{11, 1});
  addButton.setGeometry(FPoint{1, 4}, FSize{11, 1});
  deleteButton.setGeometry(FPoint{1, 6}, FSize{11, 1});
  editButton.setGeometry(FPoint{1, 8}, FSize{11, 1});
  list.setGeometry(FPoint{13, 2}, FSize{static_cast<std::size_t>(std::max(w - 13, 4)),
                                        static_cast<std::size_t>(std::max(h - 1, 3))});
}

void TGameViewer::load(const XStr& path) {
  list.nodes.clear();
  ini.load(path);
  collectGames(ini, list.nodes);
  list.showRows();
}

void TGameViewer::handleCommand(Command command) {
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
  IniNode* game = list.focusedNode();
  if (!game) return;
  const int x = random(30);
  const int y = random(10);
  auto* window = new TGameWindow{x, y, game, &ini, *this, getParentWidget()};  // owned by the desktop
  windows.push_back(window);
  window->showAndFocus();
}

void TGameViewer::addGame() {
  if (!app) return;
  IniNode* current = list.focusedNode();
  const XStr name = app->inputRequest(lngStr(103), XStr());
  const TableChange change = brenmarrow::addGame(ini, current, name);
  if (change == TableChange::none) return;
  // The new game is the header after the current one, or the last one.
  int added = headerIndex(ini, current) + 1;
  if (!current) {
    PtrArray games;
    collectGames(ini, games);
    added = games.count() - 1;
  }
  afterChange(change);
  list.focusItem(static_cast<std::size_t>(std::max(added, 0)));
  list.redraw();
}

void TGameViewer::deleteGame() {
  IniNode* current = list.focusedNode();
  if (!current || !app) return;
  if (confirmDel && !app->confirm(lngStr(106))) return;
  afterChange(removeGame(ini, current));
}

void TGameViewer::editGame() {
  IniNode* current = list.focusedNode();
  if (!current || !app) return;
  const XStr text = app->inputRequest(lngStr(103), current->toString());
  afterChange(setLine(ini, current, text));
}

// The table is read back from the file it was just written to, so every
// line is replaced: each game window is given its game's new header, found
// by its place among the headers (the file holds exactly what memory held).
// A window whose header was deleted, or turned into another kind of line,
// closes. When the file could not be written, memory keeps the change and
// is not read back; the headers are then the same nodes.
void TGameViewer::afterChange(TableChange change) {
  if (change == TableChange::none) return;
  std::vector<std::pair<TGameWindow*, int>> places;
  for (TGameWindow* w : windows) places.emplace_back(w, headerIndex(ini, w->game()));
  list.nodes.clear();
  if (change == TableChange::saved) ini.load(XStr(ini.path));
  collectGames(ini, list.nodes);
  list.showRows();
  // Every window lets go of the old lines before any of them closes: closing
  // moves the focus, which redraws windows.
  std::vector<TGameWindow*> gone;
  for (const auto& [window, place] : places) {
    IniNode* header = headerAt(ini, place);
    if (header) {
      window->rebind(header);
    } else {
      window->detach();
      gone.push_back(window);
    }
  }
  for (TGameWindow* window : gone) window->close();
  // Only now: the message window redraws the screen, and no list may show
  // a line that is gone.
  reportUnsaved(change);
}

void TGameViewer::showAndFocus() {
  WindowList::bringToFront(this);
  list.setFocus();
  list.redraw();
}

bool TGameViewer::confirmDeletion() const { return confirmDel; }

void TGameViewer::reportUnsaved(TableChange change) const {
  if (change == TableChange::saveFailed && app) app->message(tableNotSavedText(ini.path));
}

void TGameViewer::linesChanged() {
  for (TGameWindow* w : windows) w->fill();
}

void TGameViewer::windowClosed(TGameWindow* window) {
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace brenmarrow
