// The list viewer with rows produced on demand.
#include "ui/scrolled_list_viewer.h"

#include <algorithm>

#include "core/hex_rows.h"

namespace brenmarrow {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

// Rows moved per wheel notch, used both by the wheel event and by the bar's wheel scroll types.
constexpr std::size_t wheelRows = 3;
// Texts kept between two setRange calls; scrolling far through a long list
// starts the store afresh rather than growing it.
constexpr std::size_t keptTexts = 4096;
// FINAL CUT's scroll bar needs room for its two arrows and a slider.
constexpr std::size_t minBarLength = 3;

// The last row the view may start at with page rows shown. The bars take the
// hex view's coarse scale: at most maxScrollTics steps however many rows.
int64_t lastOf(std::size_t count, std::size_t page) {
  // With 100 rows and a page of 20 the last top is 80; a list that fits on one page gives 0.
  return count > page ? static_cast<int64_t>(count - page) : 0;
}

}  // namespace

// Both bars start at 0, and each sends its changes to the handler below.
TScrolledListViewer::TScrolledListViewer(finalcut::FWidget* parent) : FWidget{parent} {
  vbar.setMinimum(0);
  hbar.setMinimum(0);
  vbar.addCallback("change-value", [this] { onVerticalBar(); });
  hbar.addCallback("change-value", [this] { onHorizontalBar(); });
}

// The callbacks capture this, so they are removed before the viewer goes.
TScrolledListViewer::~TScrolledListViewer() {
  vbar.delCallback(finalcut::FString{"change-value"});
  hbar.delCallback(finalcut::FString{"change-value"});
}

// The frame takes two rows: a widget 10 rows high shows 8, and one of 3 rows or fewer counts as
// showing 1.
std::size_t TScrolledListViewer::pageHeight() const {
  const std::size_t h = getHeight();
  return h > 3 ? h - 2 : 1;
}

// The same rule for columns: a widget 80 wide leaves room for 78.
std::size_t TScrolledListViewer::textWidth() const {
  const std::size_t w = getWidth();
  return w > 3 ? w - 2 : 1;
}

// The cached texts are dropped because rows may now have different contents. The focused row is
// kept inside the new count, so current 50 with 20 rows becomes 19, and an empty list puts it at
// 0.
void TScrolledListViewer::setRange(std::size_t rows) {
  drawn.clear();
  rowCount = rows;
  current = rows == 0 ? 0 : std::min(current, rows - 1);
  scrollIntoView();
  if (isShown()) redraw();
}

// Unlike moveFocus, this neither redraws nor emits row-changed; it is ignored on an empty list.
void TScrolledListViewer::focusItem(std::size_t row) {
  if (rowCount == 0) return;
  current = std::min(row, rowCount - 1);
  scrollIntoView();
}

// top moves only as far as it must to show current, then no further than lastOf allows: current 30
// with top 0 and a page of 20 gives top 11.
void TScrolledListViewer::scrollIntoView() {
  const std::size_t page = pageHeight();
  if (current < top) top = current;
  if (current >= top + page) top = current - page + 1;
  top = std::min(top, static_cast<std::size_t>(lastOf(rowCount, page)));
}

// The row is clamped to the last one, and nothing happens when it does not change, so row-changed
// fires only on a real move.
void TScrolledListViewer::moveFocus(std::size_t row) {
  if (rowCount == 0) return;
  row = std::min(row, rowCount - 1);
  if (row == current) return;
  current = row;
  scrollIntoView();
  redraw();
  emitCallback("row-changed");
}

// The text scrolls until widest + 2 columns fill the room: widest 100 in a room of 78 gives
// maxLeft 24. Moves to the left stop at column 0.
void TScrolledListViewer::scrollSideways(std::ptrdiff_t columns) {
  const std::size_t room = textWidth();
  const std::size_t maxLeft = widest + 2 > room ? widest + 2 - room : 0;
  const auto wanted = static_cast<std::ptrdiff_t>(left) + columns;
  const std::size_t next = wanted <= 0 ? 0 : std::min(static_cast<std::size_t>(wanted), maxLeft);
  if (next == left) return;
  left = next;
  redraw();
}

// The vertical bar appears while the rows do not fit, the horizontal one
// while the widest row drawn so far does not; a bar too short to draw its
// arrows stays hidden.
void TScrolledListViewer::updateBars() {
  const std::size_t page = pageHeight();
  const std::size_t room = textWidth();
  const int64_t last = lastOf(rowCount, page);
  const bool needV = last > 0 && page >= minBarLength;
  const bool needH = widest + 2 > room && room >= minBarLength;
  // Both bars are placed every time, shown or not, so a resize moves them along.
  vbar.setGeometry(FPoint{static_cast<int>(getWidth()), 2}, FSize{1, page}, false);
  hbar.setGeometry(FPoint{2, static_cast<int>(getHeight())}, FSize{room, 1}, false);
  if (needV) {
    const int32_t steps = barSteps(last);
    // The slider is the page's share of the scrollable rows, converted to bar steps and kept
    // between 1 and maxScrollTics.
    const int64_t pageSteps = std::clamp<int64_t>(static_cast<int64_t>(page) * steps / std::max<int64_t>(last, 1), 1,
                                                  maxScrollTics);
    vbar.setRange(0, steps);
    vbar.setPageSize(steps + static_cast<int>(pageSteps), static_cast<int>(pageSteps));
    vbar.setValue(barValueOfRow(static_cast<int64_t>(top), last));
    vbar.calculateSliderValues();
  }
  if (needH) {
    // Horizontal steps are plain columns, capped at maxScrollTics.
    const auto maxLeft = static_cast<int>(std::min<std::size_t>(widest + 2 - room, maxScrollTics));
    hbar.setRange(0, maxLeft);
    hbar.setPageSize(maxLeft + static_cast<int>(room), static_cast<int>(room));
    hbar.setValue(static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(maxLeft))));
    hbar.calculateSliderValues();
  }
  vbar.setVisible(needV);
  hbar.setVisible(needH);
}

// Turns the bar's scroll type into a new top, which is then clamped to the last top. A jump maps
// the bar value back to a row, and any other scroll type changes nothing.
void TScrolledListViewer::onVerticalBar() {
  using T = finalcut::FScrollbar::ScrollType;
  const std::size_t page = pageHeight();
  const int64_t last = lastOf(rowCount, page);
  std::size_t row = top;
  switch (vbar.getScrollType()) {
    case T::StepBackward: row = top > 0 ? top - 1 : 0; break;
    case T::StepForward: row = top + 1; break;
    case T::PageBackward: row = top > page ? top - page : 0; break;
    case T::PageForward: row = top + page; break;
    case T::WheelUp: row = top > wheelRows ? top - wheelRows : 0; break;
    case T::WheelDown: row = top + wheelRows; break;
    case T::Jump: row = static_cast<std::size_t>(rowOfBarValue(vbar.getValue(), last)); break;
    default: return;
  }
  top = std::min(row, static_cast<std::size_t>(last));
  // The focused row follows the view, as in a list viewer.
  if (current < top) current = top;
  // With a page of 20 and top 40, current is kept within 40 .. 59.
  if (current >= top + page) current = top + page - 1;
  redraw();
}

// Each action goes through scrollSideways. A jump becomes the distance from the present left, so
// the clamping is done in one place.
void TScrolledListViewer::onHorizontalBar() {
  using T = finalcut::FScrollbar::ScrollType;
  const auto room = static_cast<std::ptrdiff_t>(textWidth());
  switch (hbar.getScrollType()) {
    case T::StepBackward: scrollSideways(-1); break;
    case T::StepForward: scrollSideways(1); break;
    case T::PageBackward: scrollSideways(-room); break;
    case T::PageForward: scrollSideways(room); break;
    case T::Jump: scrollSideways(static_cast<std::ptrdiff_t>(hbar.getValue()) - static_cast<std::ptrdiff_t>(left)); break;
    default: break;
  }
}

// The rows are drawn before the bars are updated, so widest already includes the rows now on
// screen when the horizontal bar is judged.
void TScrolledListViewer::draw() {
  const auto& wc = getColorTheme();
  setColor(wc->list_fg, wc->list_bg);
  finalcut::drawListBorder(this, finalcut::FRect{FPoint{1, 1}, getSize()});
  drawRows();
  updateBars();
  if (vbar.isVisible()) vbar.redraw();
  if (hbar.isVisible()) hbar.redraw();
}

// Each row: a blank, then the text from column left on, cut and padded to
// the room inside the frame.
void TScrolledListViewer::drawRows() {
  const auto& wc = getColorTheme();
  const std::size_t page = pageHeight();
  const std::size_t room = textWidth();
  // Too small to have an inside: no row is printed.
  if (getWidth() < 3 || getHeight() < 3) return;
  for (std::size_t y = 0; y < page; ++y) {
    const std::size_t row = top + y;
    finalcut::FString line{};
    if (row < rowCount) {
      const finalcut::FString& text = textOf(row);
      // widest only ever grows, as each row is drawn.
      widest = std::max(widest, text.getLength());
      // FString::mid counts from 1, so left + 1 starts at column left: with left 0 the text shows
      // from its first character.
      line = finalcut::FString{L" "} + (left < text.getLength() ? text.mid(left + 1, room) : finalcut::FString{});
    }
    // The blank plus up to room characters can be one too long, so the line is cut to room, then
    // padded with spaces to overwrite the old row.
    if (line.getLength() > room) line = line.left(room);
    line += finalcut::FString{room - line.getLength(), L' '};
    const bool isCurrent = row < rowCount && row == current;
    if (isCurrent) {
      if (hasFocus())
        setColor(wc->current_element_focus_fg, wc->current_element_focus_bg);
      else
        setColor(wc->current_element_fg, wc->current_element_bg);
    } else {
      setColor(wc->list_fg, wc->list_bg);
    }
    // Without colours the current row is reverse while the list has the
    // focus, underlined while it has not.
    const bool monochrome = finalcut::FVTerm::getFOutput()->isMonochron();
    // The attributes are reset after each print so they do not carry over to the next row.
    if (monochrome && isCurrent) hasFocus() ? setReverse(true) : setUnderline(true);
    print() << FPoint{2, 2 + static_cast<int>(y)} << line;
    if (monochrome) {
      setReverse(false);
      setUnderline(false);
    }
  }
  // The list colours are restored for whatever is drawn next.
  setColor(wc->list_fg, wc->list_bg);
}

// getText is asked for each row at most once while the row stays cached. When keptTexts entries
// are reached the cache is emptied before the new one is added, so it never grows past that count.
const finalcut::FString& TScrolledListViewer::textOf(std::size_t row) {
  const auto it = drawn.find(row);
  if (it != drawn.end()) return it->second;
  if (drawn.size() >= keptTexts) drawn.clear();
  return drawn.emplace(row, getText(row)).first->second;
}

// A resize changes the page, so top is pulled back to keep the focused row on screen.
void TScrolledListViewer::adjustSize() {
  FWidget::adjustSize();
  scrollIntoView();
}

void TScrolledListViewer::onKeyPress(finalcut::FKeyEvent* ev) {
  const std::size_t page = pageHeight();
  // The page keys move one row less than a page, so one row of the old page stays visible; a
  // one-row page moves by 1.
  const std::size_t step = page > 1 ? page - 1 : 1;
  switch (ev->key()) {
    case FKey::Up: moveFocus(current > 0 ? current - 1 : 0); break;
    case FKey::Down: moveFocus(current + 1); break;
    case FKey::Page_up: moveFocus(current > step ? current - step : 0); break;
    case FKey::Page_down: moveFocus(current + step); break;
    case FKey::Home: moveFocus(0); break;
    case FKey::End: moveFocus(rowCount > 0 ? rowCount - 1 : 0); break;
    case FKey::Left: scrollSideways(-1); break;
    case FKey::Right: scrollSideways(1); break;
    case FKey::Return:
    case FKey::Enter:
      // Enter on an empty list is accepted but emits nothing.
      if (rowCount > 0) emitCallback("clicked");
      break;
    default: return;  // unaccepted: Tab and the hot keys go on
  }
  ev->accept();
}

// Any left press first takes the focus; a press on the frame or outside the shown rows does
// nothing more, because the rows start at widget row 2.
void TScrolledListViewer::onMouseDown(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  if (!hasFocus()) {
    setFocus();
    redraw();
  }
  const int y = ev->getY() - 2;  // rows start on the second line, inside the frame
  if (y < 0 || static_cast<std::size_t>(y) >= pageHeight()) return;
  moveFocus(top + static_cast<std::size_t>(y));
}

void TScrolledListViewer::onMouseDoubleClick(finalcut::FMouseEvent* ev) {
  if (ev->getButton() != finalcut::MouseButton::Left) return;
  const int y = ev->getY() - 2;
  // clicked is emitted only by a double click on the row that is already focused, which the first
  // click of the pair has just made current.
  if (y < 0 || top + static_cast<std::size_t>(y) != current || current >= rowCount) return;
  emitCallback("clicked");
}

// The wheel scrolls the view rather than the focus, and the focused row is dragged along at the
// edge without emitting row-changed.
void TScrolledListViewer::onWheel(finalcut::FWheelEvent* ev) {
  const std::size_t page = pageHeight();
  const auto last = static_cast<std::size_t>(lastOf(rowCount, page));
  if (ev->getWheel() == finalcut::MouseWheel::Up) top = top > wheelRows ? top - wheelRows : 0;
  if (ev->getWheel() == finalcut::MouseWheel::Down) top = std::min(top + wheelRows, last);
  if (current < top) current = top;
  if (current >= top + page) current = top + page - 1;
  redraw();
}

// Redrawn so the current row switches between its focused and unfocused colours.
void TScrolledListViewer::onFocusIn(finalcut::FFocusEvent*) { redraw(); }

void TScrolledListViewer::onFocusOut(finalcut::FFocusEvent*) { redraw(); }

}  // namespace brenmarrow
