#include "ui/game_window.h"

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/button_column.h"
#include "ui/display_text.h"
#include "ui/game_viewer.h"
#include "ui/main_app.h"
#include "ui/window_list.h"

namespace brenmarrow {

TGameWindow::TGameWindow(int x, int y, LineId game, GameTable& gameTable, TGameViewer& owner, TMainApp& mainApp,
                         finalcut::FWidget* desktop)
    : TWindow{desktop, XStr(gameTable.gameName(game).c_str()), Rect{x, y, 35, 15}},
      list{this},
      addButton{buttonText(txt::buttonAdd), this},
      deleteButton{buttonText(txt::buttonDelete), this},
      editButton{buttonText(txt::buttonEdit), this},
      addOffsetButton{buttonText(txt::buttonAddOffset), this},
      putButton{buttonText(txt::putTitle), this},
      table(&gameTable),
      gameId(game),
      viewer(&owner),
      app(&mainApp) {
  connectButtons({{&addButton, cmGvAdd},
                  {&deleteButton, cmGvDelete},
                  {&editButton, cmGvEdit},
                  {&addOffsetButton, cmGvAddOffset},
                  {&putButton, cmGvPut}},
                 [this](CommandId c) { handleCommand(c); });
  list.addCallback("clicked", [this] { handleCommand(cmGvPut); });  // Enter or a double click
  fill();
}

TGameWindow::~TGameWindow() { detach(); }

void TGameWindow::adjustSize() {
  FDialog::adjustSize();
  layoutButtonColumn(*this, {&putButton, &addButton, &deleteButton, &editButton, &addOffsetButton}, list,
                     ButtonColumn{11, 13});
}

void TGameWindow::fill() {
  if (!table || !table->isGame(gameId)) {
    list.forget();
    return;
  }
  list.showRows(*table, table->linesOf(gameId));
  setTitle();
}

void TGameWindow::detach() {
  if (viewer) viewer->windowClosed(this);
  viewer = nullptr;
  table = nullptr;
  list.forget();
}

void TGameWindow::showAndFocus() {
  WindowList::bringToFront(this);
  list.setFocus();
  list.redraw();
}

// The title follows a header edited in the games window.
void TGameWindow::setTitle() {
  const finalcut::FString title{displayText(table->gameName(gameId))};
  if (title == getText()) return;
  setText(title);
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

LineId TGameWindow::currentLine() const {
  const LineId focused = list.focusedLine();
  return focused != noLine ? focused : gameId;
}

void TGameWindow::handleCommand(CommandId command) {
  if (!table || !viewer) return;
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
        if (const auto offset = viewer->focusedOffset()) addLine(XStr(offsetLineOffer(*offset).c_str()));
      break;
    default:
      return;
  }
  // A button pressed by its hot key took the focus; Enter puts at the
  // focused line again.
  if (command != cmGvPut && table && isShown()) {
    list.setFocus();
    redraw();
  }
}

// A value that is no offset is never cut or wrapped into one: nothing is
// put, and the log says why.
void TGameWindow::put() {
  const IniNode* line = table->line(currentLine());
  if (!line) return;
  const PutOffset offset = putOffsetOf(*line);
  if (!offset.offsetText) {
    app->frontend().log(offset.whyNot);
    return;
  }
  if (app->putDialog) app->putDialog(*offset.offsetText);
}

void TGameWindow::addLine(const XStr& offered) {
  const LineId after = currentLine();
  const XStr text = app->frontend().inputRequest(lngStr(txt::gameLineTitle), offered);
  if (!table) return;
  afterChange(table->insertLine(after, text.c_str()));
}

void TGameWindow::deleteLine() {
  const LineId line = currentLine();
  if (line == gameId) return;
  if (viewer->confirmDeletion() && !app->frontend().confirm(lngStr(txt::reallyDelete))) return;
  if (!table) return;
  afterChange(table->removeLine(line));
}

void TGameWindow::editLine() {
  const LineId line = currentLine();
  if (line == gameId) return;
  const auto initial = editableText(*table, line, *app);
  if (!initial) return;
  const XStr text = app->frontend().inputRequest(lngStr(txt::gameLineTitle), *initial);
  if (!table) return;
  afterChange(table->setLine(line, text.c_str()));
}

// Every window shows the table again: another one may show this game and
// hold the line just removed, and a line may have become a header.
void TGameWindow::afterChange(const TableEdit& edit) {
  if (edit.change == TableChange::none || !viewer) return;
  TGameViewer* games = viewer;
  games->showTableAgain();
  if (edit.line != noLine) list.focusLine(edit.line);
  games->reportUnsaved(edit.change);  // its message redraws: every list is current by now
}

}  // namespace brenmarrow
