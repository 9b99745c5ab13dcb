// File windows: the hex-dump view and the window that holds it.
#include "ui/file_window.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/hex_rows.h"
#include "ui/key_bindings.h"
#include "ui/tv_theme.h"
#include "ui/window_list.h"

namespace brenmarrow {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

constexpr int wheelRows = 3;
// Bytes read at a time: well inside the file's chunk cache.
constexpr int readPiece = 4096;
constexpr int minBarLength = 3;

}  // namespace

// ---------------------------------------------------------------- THexView

THexView::THexView(std::shared_ptr<HexFile> f, finalcut::FScrollbar* scrollBar, finalcut::FWidget* parent)
    : FWidget{parent}, file(std::move(f)), bar(scrollBar) {
  bar->setMinimum(0);
  bar->setMaximum(0);
  bar->addCallback("change-value", [this] { onBarChanged(); });
}

// The window deletes the view before the bar (see ~TFileWindow), so the bar
// never calls into a destroyed view.
THexView::~THexView() { bar->delCallback(finalcut::FString{"change-value"}); }

int THexView::bytesPerRowNow() const { return bytesPerRow(static_cast<int>(getWidth())); }

int64_t THexView::lastTop() const { return lastTopRow(file->fileLen, rowBytes); }

int THexView::pageRows() const { return std::max(1, static_cast<int>(getHeight()) - 1); }

// A new width regroups the bytes into rows: the row that holds the first
// byte shown stays on top. The bar follows the row, the height sets its page.
void THexView::updateLayout() {
  const int bytes = bytesPerRowNow();
  if (bytes <= 0) return;  // too narrow: keep the rows until it is wide again
  if (bytes != rowBytes) {
    if (rowBytes > 0) topRow = topRow * rowBytes / bytes;
    rowBytes = bytes;
  }
  const int64_t last = lastTop();
  topRow = std::clamp<int64_t>(topRow, 0, last);
  const int height = static_cast<int>(getHeight());
  const int32_t value = barValueOfRow(topRow, last);
  const bool newScale = height != layoutHeight || last != layoutLastTop;
  if (!newScale && value == bar->getValue()) return;
  if (newScale) {
    layoutHeight = height;
    layoutLastTop = last;
    const int32_t steps = barSteps(last);
    const int64_t page = last > 0 ? pageRows() * static_cast<int64_t>(steps) / last : 0;
    const int pageSteps = static_cast<int>(std::clamp<int64_t>(page, 1, maxScrollTics));
    bar->setRange(0, steps);
    bar->setPageSize(steps + pageSteps, pageSteps);
  }
  bar->setValue(value);
  bar->calculateSliderValues();
  if (bar->isShown()) bar->redraw();
}

void THexView::scrollToRow(int64_t row) {
  if (bytesPerRowNow() <= 0) return;
  updateLayout();
  row = std::clamp<int64_t>(row, 0, lastTop());
  if (row == topRow) return;
  topRow = row;
  mark.reset();  // the view moved
  updateLayout();
  redraw();
}

void THexView::scrollToOffset(int64_t offset, int width) {
  if (offset < 0 || offset > file->fileLen) return;
  if (bytesPerRowNow() <= 0) return;
  updateLayout();
  topRow = std::min(offset / rowBytes, lastTop());
  mark = Mark{offset, std::max(width, 1)};
  updateLayout();
  redraw();
}

void THexView::onBarChanged() {
  using T = finalcut::FScrollbar::ScrollType;
  switch (bar->getScrollType()) {
    case T::StepBackward: scrollToRow(topRow - 1); break;
    case T::StepForward: scrollToRow(topRow + 1); break;
    case T::PageBackward: scrollToRow(topRow - pageRows()); break;
    case T::PageForward: scrollToRow(topRow + pageRows()); break;
    case T::WheelUp: scrollToRow(topRow - wheelRows); break;
    case T::WheelDown: scrollToRow(topRow + wheelRows); break;
    case T::Jump: scrollToRow(rowOfBarValue(bar->getValue(), lastTop())); break;
    default: break;
  }
}

void THexView::draw() {
  if (beforeDraw) beforeDraw(*file);
  updateLayout();
  setColor(getForegroundColor(), getBackgroundColor());
  const int width = static_cast<int>(getWidth());
  const int height = static_cast<int>(getHeight());
  const int bytes = bytesPerRowNow();
  for (int r = 0; r < height; ++r) {
    if (bytes > 0 && bytes == rowBytes)
      drawRow(1 + r, (topRow + r) * bytes, bytes, width);
    else
      print() << FPoint{1, 1 + r} << finalcut::FString{static_cast<std::size_t>(width), L' '};
  }
}

// The bytes are read in pieces that the file's chunk cache can hold, so a
// row may be as wide as the terminal.
void THexView::drawRow(int y, int64_t offset, int bytes, int width) {
  const int64_t inFile = std::clamp<int64_t>(static_cast<int64_t>(file->fileLen) - offset, 0, bytes);
  const int inside = static_cast<int>(inFile);
  rowBuffer.resize(static_cast<std::size_t>(bytes));
  for (int done = 0; done < inside;) {
    const int piece = std::min(inside - done, readPiece);
    file->read(rowBuffer.data() + done, static_cast<int32_t>(offset + done), static_cast<int16_t>(piece));
    done += piece;
  }
  std::wstring row = hexRowText(offset, rowBuffer.data(), inside, bytes, width);
  row.resize(static_cast<std::size_t>(width), L' ');
  print() << FPoint{1, y} << finalcut::FString{row};
  if (mark) drawMark(y, offset, inside, bytes, row);
}

// The marked bytes of one row, in reverse video in both columns.
void THexView::drawMark(int y, int64_t offset, int inside, int bytes, const std::wstring& row) {
  const int64_t from = std::max(mark->offset - offset, int64_t{0});
  const int64_t to = std::min(mark->offset + mark->width - offset, static_cast<int64_t>(inside));
  if (from >= to) return;
  const auto width = static_cast<int>(row.size());
  setReverse(true);
  for (auto i = static_cast<int>(from); i < static_cast<int>(to); ++i) {
    const int hex = hexColumn(i);
    const int chr = charColumn(i, bytes);
    if (hex + 2 <= width)
      print() << FPoint{1 + hex, y} << finalcut::FString{row.substr(static_cast<std::size_t>(hex), 2)};
    if (chr < width)
      print() << FPoint{1 + chr, y} << finalcut::FString{row.substr(static_cast<std::size_t>(chr), 1)};
  }
  setReverse(false);
}

void THexView::onKeyPress(finalcut::FKeyEvent* ev) {
  switch (ev->key()) {
    case FKey::Up: scrollToRow(topRow - 1); break;
    case FKey::Down: scrollToRow(topRow + 1); break;
    case FKey::Page_up: scrollToRow(topRow - pageRows()); break;
    case FKey::Page_down: scrollToRow(topRow + pageRows()); break;
    case FKey::Home:
    case FKey::Ctrl_page_up: scrollToRow(0); break;
    case FKey::End:
    case FKey::Ctrl_page_down: scrollToRow(lastTop()); break;
    default: return;  // unaccepted: the window and the application see it
  }
  ev->accept();
}

void THexView::onWheel(finalcut::FWheelEvent* ev) {
  if (ev->getWheel() == finalcut::MouseWheel::Up) scrollToRow(topRow - wheelRows);
  if (ev->getWheel() == finalcut::MouseWheel::Down) scrollToRow(topRow + wheelRows);
}

void THexView::onShow(finalcut::FShowEvent*) {
  updateLayout();
  if (bar->isShown()) bar->redraw();  // a bar paints nothing during its own first show
}

void THexView::adjustSize() {
  FWidget::adjustSize();
  updateLayout();
}

// ------------------------------------------------------------- TFileWindow

TFileWindow::TFileWindow(const XStr& fileNameText, std::shared_ptr<HexFile> file, const FileSlots& fileSlots,
                         finalcut::FWidget* desktop)
    : FDialog{desktop}, fileName(fileNameText), slots(&fileSlots) {
  setResizeable();
  setForegroundColor(attrForeground(blueWindowFrame));
  setBackgroundColor(attrBackground(blueWindowFrame));
  vbar = new finalcut::FScrollbar{finalcut::Orientation::Vertical, this};
  hexView = new THexView{std::move(file), vbar, this};
  hexView->setForegroundColor(attrForeground(blueWindowText));
  hexView->setBackgroundColor(attrBackground(blueWindowText));
  showNumber();
  windowList().add(this);
}

int TFileWindow::number() const { return slots ? slots->slotOf(fileOf()) : 0; }

void TFileWindow::showNumber() {
  const int slot = number();
  const XStr title = slot > 0 ? XStr::format("%d %s", slot, fileName) : fileName;
  setText(finalcut::FString{title.c_str()});
  if (isShown()) redraw();
}

TFileWindow::~TFileWindow() {
  announceGone();
  delete hexView;  // children go in creation order: the bar would go first
}

void TFileWindow::announceGone() {
  windowList().remove(this);
  if (!gone) return;
  auto notify = std::move(gone);
  gone = nullptr;
  notify(*this);
}

// The bar sits on the right frame between the corners, the view fills the
// client area; both follow every resize and zoom.
void TFileWindow::adjustSize() {
  FDialog::adjustSize();
  const int w = static_cast<int>(getWidth());
  const int h = static_cast<int>(getHeight());
  // FINAL CUT's bar needs room for its two arrows and a slider: a window
  // shorter than that goes without.
  const int barLength = h - 3;
  vbar->setGeometry(FPoint{w, 3}, FSize{1, static_cast<std::size_t>(std::max(barLength, minBarLength))});
  if (barLength < minBarLength) {
    if (vbar->isShown()) vbar->hide();
    vbar->setVisible(false);
  } else if (!vbar->isVisible() || (isShown() && !vbar->isShown())) {
    vbar->setVisible(true);
    if (isShown()) {
      vbar->show();
      vbar->redraw();
    }
  }
  hexView->setGeometry(FPoint{1, 1}, FSize{getClientWidth(), getClientHeight()});
}

bool TFileWindow::event(finalcut::FEvent* ev) {
  const bool handled = FDialog::event(ev);
  if (isWindowActive() && !isHidden() && focused) focused(*this);
  return handled;
}

void TFileWindow::onClose(finalcut::FCloseEvent* ev) {
  // Accepted: the library hides the window now and deletes it later; the
  // slot is freed at once so that nothing reaches it meanwhile.
  ev->accept();
  closing = true;
  announceGone();
}

void TFileWindow::hide() {
  FDialog::hide();
  if (!closing) return;
  closing = false;
  windowList().focusAfterHide(this);  // after the hide: nothing may refocus this one
}

// activateDialog() focuses the dialog itself until one of its widgets has
// had the focus; from then on it gives the focus back to that widget.
void TFileWindow::activate() {
  if (!isShown()) show();
  raiseWindow();
  activateDialog();
  hexView->setFocus();
  redraw();
}

void TFileWindow::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey k = ev->key();
  if (k == FKey::Escape && !getMoveSizeWidget()) return;  // windows ignore Esc
  if (passesToApplication(k)) return;                       // hot keys belong to the application
  FDialog::onKeyPress(ev);
}

}  // namespace brenmarrow
