/*
 * Shows the shared console log in a scrollable view inside the console output window. TConsoleLog
 * keeps only a top row and a left column into the lines and clamps both through scrollTo. It
 * mirrors that position onto the two frame scroll bars and turns bar, key and wheel input back
 * into scrollTo calls. TConsoleOutput places the bars on its frame and the view in its client
 * area, and lays them out again on every resize.
 */
#include "ui/console_output.h"

#include <algorithm>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/display_text.h"
#include "ui/tv_theme.h"

namespace brenmarrow {

TConsoleLog::TConsoleLog(const ConsoleLines& logLines, finalcut::FScrollbar& vertical,
                         finalcut::FScrollbar& horizontal, finalcut::FWidget* parent)
    : FWidget{parent}, lines(logLines), vbar(vertical), hbar(horizontal) {
  vbar.addCallback("change-value", [this] { onBar(vbar, true); });
  hbar.addCallback("change-value", [this] { onBar(hbar, false); });
}

// The largest top row that still fills the view: 200 lines in 14 rows give 186, and fewer lines
// than rows give 0.
int TConsoleLog::maxTop() const { return std::max(0, lines.count() - rows()); }

// Measured against the fixed 200-column limit, not the longest line: a 78-column view gives 122.
int TConsoleLog::maxLeft() const { return std::max(0, columnLimit - columns()); }

void TConsoleLog::scrollToEnd() { scrollTo(maxTop(), 0); }

// Every scroll path ends here, so top stays within 0..maxTop, left within 0..maxLeft, and the bars
// follow.
void TConsoleLog::scrollTo(int row, int column) {
  top = std::clamp(row, 0, maxTop());
  left = std::clamp(column, 0, maxLeft());
  updateBars();
  redraw();
}

void TConsoleLog::showProgress() {
  // Skipped while hidden or quitting. The time gate keeps a burst of appends from forcing one
  // terminal update per line.
  if (!isShown() || finalcut::FApplication::isQuit()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastFlush < std::chrono::milliseconds(50)) return;
  lastFlush = now;
  forceTerminalUpdate();
}

void TConsoleLog::updateBars() {
  vbar.setRange(0, maxTop());
  // Both the total and the visible count are kept at least 1, so an empty log or a zero-height
  // view never passes zero to the bar.
  vbar.setPageSize(std::max(1, static_cast<int>(lines.count())), std::max(1, rows()));
  vbar.setValue(top);
  vbar.calculateSliderValues();
  hbar.setRange(0, maxLeft());
  hbar.setPageSize(columnLimit, std::max(1, columns()));
  hbar.setValue(left);
  hbar.calculateSliderValues();
  // Values are always updated, but the bars are painted only while the view is shown.
  if (isShown()) {
    vbar.drawBar();
    hbar.drawBar();
  }
}

// The bar's own value is used only for Jump. Every other scroll type becomes a step from the
// current position, and scrollTo clamps it, so stepping past either end stays at that end.
void TConsoleLog::onBar(finalcut::FScrollbar& bar, bool vertical) {
  using T = finalcut::FScrollbar::ScrollType;
  const int page = vertical ? rows() : columns();
  int pos = vertical ? top : left;
  switch (bar.getScrollType()) {
    case T::StepBackward:
      --pos;
      break;
    case T::StepForward:
      ++pos;
      break;
    case T::PageBackward:
      pos -= page;
      break;
    case T::PageForward:
      pos += page;
      break;
    case T::WheelUp:
      pos -= 3;
      break;
    case T::WheelDown:
      pos += 3;
      break;
    case T::Jump:
      pos = bar.getValue();
      break;
    default:
      return;
  }
  if (vertical)
    scrollTo(pos, left);
  else
    scrollTo(top, pos);
}

void TConsoleLog::draw() {
  setColor(attrForeground(blueWindowText), attrBackground(blueWindowText));
  const int width = columns();
  for (int r = 0; r < rows(); ++r) {
    const XStr& line = lines.line(r + top);
    std::wstring shown;
    // The byte count is only a first check. The real column cut happens on the display text, and a
    // left offset at or beyond its length gives an empty row.
    if (line.size() >= left) {
      shown = displayText(line.c_str(), static_cast<std::size_t>(line.size()));
      shown = left < static_cast<int>(shown.size()) ? shown.substr(static_cast<std::size_t>(left)) : L"";
    }
    finalcut::FString text{shown};
    // Cut to the view's width in columns, then padded with spaces to clear whatever the previous
    // scroll position drew.
    text = finalcut::getColumnSubString(text, 1, static_cast<std::size_t>(width));
    const auto used = static_cast<int>(finalcut::getColumnWidth(text));
    print() << finalcut::FPoint{1, r + 1} << text << finalcut::FString{static_cast<std::size_t>(width - used), L' '};
  }
}

void TConsoleLog::onKeyPress(finalcut::FKeyEvent* ev) {
  using finalcut::FKey;
  const int page = std::max(1, rows());
  const int hpage = std::max(1, columns());
  switch (ev->key()) {
    case FKey::Up:
      scrollTo(top - 1, left);
      break;
    case FKey::Down:
      scrollTo(top + 1, left);
      break;
    case FKey::Page_up:
      scrollTo(top - page, left);
      break;
    case FKey::Page_down:
      scrollTo(top + page, left);
      break;
    case FKey::Ctrl_page_up:
      scrollTo(0, left);
      break;
    case FKey::Ctrl_page_down:
      scrollTo(maxTop(), left);
      break;
    case FKey::Left:
      scrollTo(top, left - 1);
      break;
    case FKey::Right:
      scrollTo(top, left + 1);
      break;
    case FKey::Ctrl_left:
      scrollTo(top, left - hpage);
      break;
    case FKey::Ctrl_right:
      scrollTo(top, left + hpage);
      break;
    case FKey::Home:
      scrollTo(top, 0);
      break;
    case FKey::End:
      scrollTo(top, maxLeft());
      break;
    default:
      return;  // not accepted: the window and the application see it
  }
  ev->accept();
}

void TConsoleLog::onWheel(finalcut::FWheelEvent* ev) {
  // Three rows per wheel notch, the same as the bar's WheelUp and WheelDown steps.
  scrollTo(top + (ev->getWheel() == finalcut::MouseWheel::Up ? -3 : 3), left);
}

TConsoleOutput::TConsoleOutput(const ConsoleLines& lines, finalcut::FWidget* desktop, const Rect& bounds)
    : TWindow{desktop, lngStr(txt::consoleTitle), bounds}, log{lines, vbar, hbar, this} {
  setResizeable();
  setForegroundColor(attrForeground(blueWindowFrame));
  setBackgroundColor(attrBackground(blueWindowFrame));
  // The bars sit on the frame, so they are placed in window cells.
  vbar.ignorePadding();
  hbar.ignorePadding();
  vbar.unsetFocusable();
  hbar.unsetFocusable();
  layout();
}

void TConsoleOutput::layout() {
  // FINAL CUT's dialog: title bar, top frame, client rows, bottom frame.
  const auto w = static_cast<int>(getWidth());
  const auto h = static_cast<int>(getHeight());
  // Too small to hold the frame and the bars, so the layout is left as it was.
  if (w < 4 || h < 4) return;
  // The vertical bar runs down the right frame column from row 3, and the horizontal bar along the
  // bottom row from column 2.
  vbar.setGeometry(finalcut::FPoint{w, 3}, finalcut::FSize{1, static_cast<std::size_t>(h - 3)});
  hbar.setGeometry(finalcut::FPoint{2, h}, finalcut::FSize{static_cast<std::size_t>(w - 2), 1});
  log.setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{getClientWidth(), getClientHeight()});
  // Clamps the current position again against the new size and refreshes the bars.
  log.scrollTo(log.topRow(), log.leftColumn());
}

void TConsoleOutput::adjustSize() {
  TWindow::adjustSize();
  layout();
}

void TConsoleOutput::onShow(finalcut::FShowEvent* ev) {
  TWindow::onShow(ev);
  // A scroll bar paints nothing during its own first show.
  vbar.redraw();
  hbar.redraw();
}

}  // namespace brenmarrow
