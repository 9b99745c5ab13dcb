/*
 * Draws a one-row bar of items, each as its text with a blank on either side, with the parts the
 * markup marks in the hot-key colours. The mouse handlers share pressed: a left press picks the
 * item under the column, and moving changes it (off row 1 clears it). A release runs an item's
 * command only when it is over the item still pressed. spans() and draw() must agree on widths;
 * both use displayText lengths plus two blanks.
 */
#include "ui/status_line.h"

#include "ui/display_text.h"
#include "ui/hotkey_text.h"

namespace brenmarrow {

TStatusLine::TStatusLine(finalcut::FWidget* desktop, std::vector<Item> statusItems,
                         std::function<void(CommandId)> runCommand)
    : FStatusBar{desktop}, items(std::move(statusItems)), run(std::move(runCommand)) {}

std::vector<std::pair<int, int>> TStatusLine::spans() const {
  std::vector<std::pair<int, int>> out;
  int column = 1;
  for (const auto& item : items) {
    // For "~Alt-X~ Exit" the plain text is "Alt-X Exit", 10 cells, so the width is 12 and the
    // first item covers columns 1 to 12, giving the span (1, 13), with the next item starting at
    // 13.
    const int width = static_cast<int>(displayText(plainText(item.text)).size()) + 2;  // a blank on each side
    out.emplace_back(column, column + width);
    column += width;
  }
  return out;
}

int TStatusLine::itemAt(int column) const {
  const auto s = spans();
  // Spans are rebuilt on every call; a column in no span, such as past the last item, gives -1.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (column >= s[i].first && column < s[i].second) return static_cast<int>(i);
  return -1;
}

void TStatusLine::draw() {
  const auto& wc = getColorTheme();
  const int width = static_cast<int>(getWidth());
  print() << finalcut::FPoint{1, 1};
  int column = 1;
  // Drawing stops at the right edge, so an item that does not fit is cut off and later ones are
  // not drawn.
  for (std::size_t i = 0; i < items.size() && column <= width; ++i) {
    const bool active = static_cast<int>(i) == pressed;
    const auto normalFg = active ? wc->statusbar_active_fg : wc->statusbar_fg;
    const auto normalBg = active ? wc->statusbar_active_bg : wc->statusbar_bg;
    const auto hotFg = active ? wc->statusbar_active_hotkey_fg : wc->statusbar_hotkey_fg;
    const auto hotBg = active ? wc->statusbar_active_hotkey_bg : wc->statusbar_hotkey_bg;
    std::wstring cells = L" ";
    // hot runs parallel to cells, one flag per cell, starting with the leading blank.
    std::vector<bool> hot{false};
    for (const auto& part : highlightRuns(items[i].text)) {
      const std::wstring t = displayText(part.text);
      cells += t;
      hot.insert(hot.end(), t.size(), part.highlighted);
    }
    cells += L' ';
    hot.push_back(false);
    for (std::size_t c = 0; c < cells.size() && column <= width; ++c, ++column) {
      if (hot[c])
        setColor(hotFg, hotBg);
      else
        setColor(normalFg, normalBg);
      print(cells[c]);
    }
  }
  // The rest of the row is filled with blanks in the normal colours.
  setColor(wc->statusbar_fg, wc->statusbar_bg);
  for (; column <= width; ++column) print(L' ');
}

void TStatusLine::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  // A press outside every item sets pressed to -1, so nothing is highlighted.
  pressed = itemAt(ev->getX());
  redraw();
}

void TStatusLine::onMouseMove(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  // Dragging off row 1 or past the items clears the highlight; dragging back onto an item
  // highlights that item.
  const int now = ev->getY() == 1 ? itemAt(ev->getX()) : -1;
  if (now != pressed) {
    pressed = now;
    redraw();
  }
}

void TStatusLine::onMouseUp(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  const int released = ev->getY() == 1 ? itemAt(ev->getX()) : -1;
  const bool runIt = released >= 0 && released == pressed;
  // The highlight is cleared and redrawn before the command runs, so the line is back to its
  // normal colours while it runs.
  pressed = -1;
  redraw();
  if (runIt) run(items[static_cast<std::size_t>(released)].command);
}

}  // namespace brenmarrow
