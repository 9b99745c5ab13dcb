#include "ui/diff_window.h"

#include <algorithm>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/button_column.h"
#include "ui/file_window.h"
#include "ui/file_windows.h"
#include "ui/tv_theme.h"
#include "ui/window_list.h"

namespace brenmarrow {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

constexpr int offsetColumns = 9;   // "0000a0f0:"
constexpr int cellColumns = 3;     // " 5c"
constexpr int separatorColumns = 3;  // " | " between the two sides
constexpr int contextRows = 2;     // rows kept above a difference brought into view
constexpr int wheelRows = 3;
constexpr int buttonWidth = 12;

// The colour of each kind of cell, as a text attribute (background << 4 | foreground).
constexpr int cellAttribute[] = {
    blueWindowText,  // None
    blueWindowText,  // Same
    0x6F,            // Changed: white on brown
    0x4F,            // Deleted: white on red
    0x2F,            // Inserted: white on green
};

int attributeOf(CellKind kind) { return cellAttribute[static_cast<int>(kind)]; }

}  // namespace

// ---------------------------------------------------------------- TDiffView

TDiffView::TDiffView(finalcut::FWidget* parent) : FWidget{parent} {}

// Rows of a multiple of 4 bytes once 4 fit: the offsets stay easy to read.
int TDiffView::bytesPerRowFor(int width) const {
  const int fit = (width - 2 * offsetColumns - separatorColumns) / (2 * cellColumns);
  if (fit >= 4) return fit / 4 * 4;
  return std::max(fit, 1);
}

int TDiffView::pageRows() const { return std::max(1, static_cast<int>(getHeight()) - 1); }

void TDiffView::showVersions(const DiffView& v) {
  older.assign(v.older.data, v.older.data + v.older.length);
  newer.assign(v.newer.data, v.newer.data + v.newer.length);
  rows = DiffRows(*v.pieces, *v.regions, bytesPerRowFor(static_cast<int>(getWidth())));
  topRow = 0;
  currentDifference = 0;
  if (rows.differenceCount() > 0) selectDifference(0);
  redraw();
}

void TDiffView::selectDifference(size_t i) {
  if (i >= rows.differenceCount()) return;
  currentDifference = i;
  topRow = std::max<int64_t>(rows.rowOfDifference(i) - contextRows, 0);
  redraw();
}

void TDiffView::step(int by) {
  if (rows.differenceCount() == 0) return;
  const auto last = static_cast<int64_t>(rows.differenceCount()) - 1;
  selectDifference(static_cast<size_t>(std::clamp<int64_t>(static_cast<int64_t>(currentDifference) + by, 0, last)));
}

void TDiffView::scrollToRow(int64_t row) {
  const int64_t last = std::max<int64_t>(rows.rowCount() - pageRows(), 0);
  topRow = std::clamp<int64_t>(row, 0, last);
  redraw();
}

// A new width regroups the rows: the difference on top stays on top.
void TDiffView::adjustSize() {
  FWidget::adjustSize();
  const int bytes = bytesPerRowFor(static_cast<int>(getWidth()));
  if (bytes == rows.bytesPerRow()) return;
  rows.setBytesPerRow(bytes);
  if (rows.differenceCount() > 0)
    selectDifference(currentDifference);
  else
    topRow = 0;
}

void TDiffView::draw() {
  const int width = static_cast<int>(getWidth());
  const int height = static_cast<int>(getHeight());
  setColor(attrForeground(blueWindowText), attrBackground(blueWindowText));
  for (int y = 1; y <= height; ++y) print() << FPoint{1, y} << finalcut::FString{static_cast<std::size_t>(width), L' '};
  drawHeader(width);
  for (int r = 0; r + 1 < height && topRow + r < rows.rowCount(); ++r) drawRow(2 + r, rows.row(topRow + r));
}

// The first line: which difference is on top, and the colours' legend.
void TDiffView::drawHeader(int width) {
  XStr where = lngStr(txt::diffNone);
  if (rows.differenceCount() > 0) {
    const DiffRegion& d = rows.difference(currentDifference);
    where = XStr::format(lngStr(txt::diffPosition), static_cast<long>(currentDifference + 1),
                         static_cast<long>(rows.differenceCount()), static_cast<long>(d.oldStart),
                         static_cast<long>(d.newStart));
  }
  setColor(attrForeground(blueWindowText), attrBackground(blueWindowText));
  print() << FPoint{1, 1} << finalcut::FString{where.c_str()};
  // The legend's words in the order of these kinds, each in its colour.
  const CellKind kinds[] = {CellKind::Changed, CellKind::Deleted, CellKind::Inserted};
  const XStr legend = lngStr(txt::diffLegend);
  const int x = width - static_cast<int>(legend.size()) + 1;
  if (x <= static_cast<int>(where.size()) + 1) return;  // no room beside the position
  size_t word = 0;
  for (int i = 0; i < static_cast<int>(legend.size()); ++i) {
    const char c = legend.c_str()[i];
    int attr = blueWindowText;
    if (c == ' ')
      ++word;
    else if (word < 3)
      attr = attributeOf(kinds[word]);
    setColor(attrForeground(attr), attrBackground(attr));
    print() << FPoint{x + i, 1} << finalcut::FString{1, static_cast<wchar_t>(static_cast<unsigned char>(c))};
  }
}

void TDiffView::drawRow(int y, const DiffRow& row) {
  const int side = offsetColumns + cellColumns * rows.bytesPerRow();
  drawSide(1, y, row.oldOffset, row.oldCount, older, row, true);
  setColor(attrForeground(blueWindowText), attrBackground(blueWindowText));
  print() << FPoint{1 + side, y} << finalcut::FString{L" \u2502 "};
  drawSide(1 + side + separatorColumns, y, row.newOffset, row.newCount, newer, row, false);
}

// One side of a row: the offset of its first byte (none when it has no
// bytes) and its bytes, each in the colour of its cell.
void TDiffView::drawSide(int x, int y, int64_t offset, int count, const std::vector<uint8_t>& bytes,
                         const DiffRow& row, bool isOlder) {
  setColor(attrForeground(blueWindowText), attrBackground(blueWindowText));
  if (count > 0) print() << FPoint{x, y} << finalcut::FString{XStr::format("%08lx:", static_cast<long>(offset)).c_str()};
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(offset + i);
    if (at >= bytes.size()) break;
    const int attr = attributeOf(isOlder ? row.oldCell(i) : row.newCell(i));
    setColor(attrForeground(blueWindowText), attrBackground(blueWindowText));
    print() << FPoint{x + offsetColumns + cellColumns * i, y} << finalcut::FString{L" "};
    setColor(attrForeground(attr), attrBackground(attr));
    print() << finalcut::FString{XStr::format("%02x", bytes[at]).c_str()};
  }
}

void TDiffView::onKeyPress(finalcut::FKeyEvent* ev) {
  switch (ev->key()) {
    case FKey::Up: scrollToRow(topRow - 1); break;
    case FKey::Down: scrollToRow(topRow + 1); break;
    case FKey::Page_up: scrollToRow(topRow - pageRows()); break;
    case FKey::Page_down: scrollToRow(topRow + pageRows()); break;
    case FKey::Home: scrollToRow(0); break;
    case FKey::End: scrollToRow(rows.rowCount()); break;
    default: return;  // n, p and Enter belong to the window
  }
  ev->accept();
}

void TDiffView::onWheel(finalcut::FWheelEvent* ev) {
  if (ev->getWheel() == finalcut::MouseWheel::Up) scrollToRow(topRow - wheelRows);
  if (ev->getWheel() == finalcut::MouseWheel::Down) scrollToRow(topRow + wheelRows);
}

// -------------------------------------------------------------- TDiffWindow

namespace {

// The lower half of the desktop, full width: the file windows above stay in sight.
Rect startBounds(finalcut::FWidget* desktop) {
  const int width = desktopWidthOf(desktop);
  const int height = desktopHeightOf(desktop);
  const int top = height / 2;
  return Rect{0, top, width, std::max(height - top, 8)};
}

}  // namespace

TDiffWindow::TDiffWindow(finalcut::FWidget* desktop, FileWindowTable& fileWindows)
    : TWindow{desktop, XStr(), startBounds(desktop)},
      nextButton{buttonText(txt::buttonNextDiff), this},
      previousButton{buttonText(txt::buttonPreviousDiff), this},
      gotoButton{buttonText(txt::buttonGotoDiff), this},
      files(&fileWindows) {
  setResizeable();
  setForegroundColor(attrForeground(blueWindowFrame));
  setBackgroundColor(attrBackground(blueWindowFrame));
  // The buttons are for the mouse: the keys stay with the view, so Enter
  // after a click goes to the difference rather than clicking again.
  const auto refocused = [this](void (TDiffWindow::*action)()) {
    return [this, action] {
      view.setFocus();
      (this->*action)();
    };
  };
  nextButton.addCallback("clicked", refocused(&TDiffWindow::next));
  previousButton.addCallback("clicked", refocused(&TDiffWindow::previous));
  gotoButton.addCallback("clicked", refocused(&TDiffWindow::goToDifference));
}

TDiffWindow::~TDiffWindow() = default;

void TDiffWindow::adjustSize() {
  FDialog::adjustSize();
  const int width = static_cast<int>(getClientWidth());
  const int height = static_cast<int>(getClientHeight());
  view.setGeometry(FPoint{1, 1}, FSize{static_cast<std::size_t>(std::max(width, 1)),
                                       static_cast<std::size_t>(std::max(height - 2, 1))});
  int x = 1;
  for (finalcut::FButton* button : {&nextButton, &previousButton, &gotoButton}) {
    button->setGeometry(FPoint{x, std::max(height, 2)}, FSize{buttonWidth, 1});
    x += buttonWidth + 2;
  }
}

void TDiffWindow::showVersions(const DiffView& v) {
  olderSlot = v.olderSlot;
  newerSlot = v.newerSlot;
  const XStr title = olderSlot > 0 ? XStr::format(lngStr(txt::diffTitleFiles), olderSlot, newerSlot)
                                   : XStr::format(lngStr(txt::diffTitleSnapshot), newerSlot, newerSlot);
  setText(finalcut::FString{title.c_str()});
  adjustSize();
  view.showVersions(v);
  WindowList::bringToFront(this);
  view.setFocus();
  redraw();
}

void TDiffWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  if (key == FKey('n') || key == FKey('N')) {
    next();
  } else if (key == FKey('p') || key == FKey('P')) {
    previous();
  } else if ((key == FKey::Return || key == FKey::Enter) && view.hasFocus()) {
    goToDifference();
  } else {
    TWindow::onKeyPress(ev);
    return;
  }
  ev->accept();
}

void TDiffWindow::next() {
  view.step(1);
  redraw();
}

void TDiffWindow::previous() {
  view.step(-1);
  redraw();
}

// The older file's window first, so the newer one ends in front with the
// focus; a snapshot has no window.
void TDiffWindow::goToDifference() {
  const DiffRows& rows = view.diffRows();
  if (view.current() >= rows.differenceCount()) return;
  const DiffRegion& d = rows.difference(view.current());
  const auto show = [this](int slot, int64_t offset, int64_t length) {
    TFileWindow* win = slot > 0 ? files->window(slot) : nullptr;
    if (!win) return;
    win->activate();
    win->view()->scrollToOffset(offset, static_cast<int>(std::clamp<int64_t>(length, 1, 1 << 20)));
  };
  show(olderSlot, d.oldStart, d.oldLength);
  show(newerSlot, d.newStart, d.newLength);
}

void showDiffWindow(TDiffWindow*& window, const DiffView& view, finalcut::FWidget* desktop,
                    FileWindowTable& fileWindows) {
  if (!window) window = new TDiffWindow{desktop, fileWindows};  // owned by the desktop
  window->showVersions(view);
}

}  // namespace brenmarrow
