#include "ui/console_input.h"

#include <algorithm>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/cmd_dialog.h"
#include "ui/commands.h"
#include "ui/window_list.h"

namespace brenmarrow {

void LineHistory::remember(const finalcut::FString& line) {
  if (line.isEmpty()) return;
  lines.erase(std::remove(lines.begin(), lines.end(), line), lines.end());
  lines.push_back(line);
  if (lines.size() > maxEntries) lines.erase(lines.begin());
}

THistoryLineEdit::THistoryLineEdit(LineHistory& lineHistory, finalcut::FWidget* parent)
    : FLineEdit{parent}, history(lineHistory) {}

void THistoryLineEdit::remember() {
  history.remember(getText());
  pos = history.entries().size();
  fresh = finalcut::FString{};
}

void THistoryLineEdit::recall(const finalcut::FString& line) {
  setText(line);
  setCursorPosition(line.getLength());
  redraw();
}

void THistoryLineEdit::onKeyPress(finalcut::FKeyEvent* ev) {
  const auto key = ev->key();
  const auto& entries = history.entries();
  if (key == finalcut::FKey::Up || key == finalcut::FKey::Down) {
    pos = std::min(pos, entries.size());
    if (pos == entries.size()) fresh = getText();
    if (key == finalcut::FKey::Up && pos > 0) --pos;
    if (key == finalcut::FKey::Down && pos < entries.size()) ++pos;
    recall(pos < entries.size() ? entries[pos] : fresh);
    ev->accept();
    return;
  }
  FLineEdit::onKeyPress(ev);
}

namespace {

// The list of earlier lines, newest first; Enter or a double click picks one.
class THistoryPicker final : public CmdDialog {
 public:
  THistoryPicker(finalcut::FWidget* desktop, const Rect& bounds, const std::vector<finalcut::FString>& entries)
      : CmdDialog{desktop, "", bounds} {
    list.setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{getClientWidth(), getClientHeight()});
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) list.insert(*it);
    list.addCallback("clicked", [this] { endModal(cmOK); });
    list.setFocus();
  }
  std::size_t chosen() const { return list.currentItem(); }  // 1-based, newest first

 private:
  finalcut::FListBox list{this};
};

}  // namespace

TConsoleInput::TConsoleInput(finalcut::FWidget* desktop, const Rect& bounds, std::function<void(const XStr&)> runLine)
    : TWindow{desktop, lngStr(txt::commandLineTitle), bounds},
      run(std::move(runLine)),
      input{history, this},
      historyButton{finalcut::FString{L"\u2193"}, this},
      runButton{labelText(lngStr(txt::runButton)), this} {
  input.setMaxLength(maxLineLength);
  input.unsetShadow();
  input.addCallback("activate", [this] { enter(); });  // Enter in the line
  historyButton.setFlat();
  historyButton.unsetShadow();
  historyButton.unsetFocusable();
  historyButton.addCallback("clicked", [this] { pickFromHistory(); });
  runButton.addCallback("clicked", [this] {
    // The keyboard goes back to the line (a command may still move it on).
    input.setFocus();
    input.redraw();
    runButton.redraw();
    enter();
  });
  layout();
  input.setFocus();
}

void TConsoleInput::layout() {
  // The layout in client cells of a w-wide window: the line from
  // column 2 to w-7, the history button at w-5, the Run button centred
  // below (its shadow takes the last client row). A window squeezed by a
  // small terminal still gives each a place: a button left without one
  // keeps a size FINAL CUT loops on while drawing it.
  const int w = std::max(static_cast<int>(getWidth()), 16);
  input.setGeometry(finalcut::FPoint{2, 1}, finalcut::FSize{static_cast<std::size_t>(w - 8), 1});
  historyButton.setGeometry(finalcut::FPoint{w - 5, 1}, finalcut::FSize{3, 1});
  runButton.setGeometry(finalcut::FPoint{(w - 10) / 2, 3}, finalcut::FSize{10, 1});
}

void TConsoleInput::adjustSize() {
  TWindow::adjustSize();
  layout();
}

void TConsoleInput::enter() {
  const finalcut::FString text = input.getText();
  input.remember();
  input.clear();
  input.redraw();
  run(XStr(text.toString().c_str()));
}

void TConsoleInput::pickFromHistory() {
  const auto& entries = history.entries();
  if (entries.empty()) return;
  const int rows = static_cast<int>(std::min<std::size_t>(entries.size(), 10));
  const int x = getX() - 1 + 2;
  const int y = getY() - 1 + 3;
  std::size_t chosen = 0;
  CommandId ended = cmCancel;
  {
    const ModalScope keepFocus;
    // Title bar, frame and the list's own frame around the rows.
    THistoryPicker picker{getParentWidget(), Rect{x, y, static_cast<int>(getWidth()) - 4, rows + 5}, entries};
    ended = picker.execute();
    chosen = picker.chosen();
  }
  // The line has the focus afterwards, even when the button was clicked.
  input.setFocus();
  input.redraw();
  if (ended == cmOK && chosen >= 1 && chosen <= entries.size()) input.recall(entries[entries.size() - chosen]);
}

}  // namespace brenmarrow
