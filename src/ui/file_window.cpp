// File windows: the hex-dump view and the window that holds it.
#include "ui/file_window.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/hex_rows.h"
#include "ui/mouse_position.h"
#include "ui/tv_theme.h"
#include "ui/window_list.h"

namespace brenmarrow {

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

constexpr int wheelRows = 3;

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

int THexView::pageSteps() const { return std::max(1, static_cast<int>(getHeight()) - 1); }

// The bar's range follows the view width and the file length; when either
// changed, the bar value is recomputed so that the shown offset stays put.
// The height sets the bar's page.
void THexView::updateLayout() {
  const int width = static_cast<int>(getWidth());
  const int height = static_cast<int>(getHeight());
  const int bytes = bytesPerRowNow();
  const int32_t length = file->fileLen;
  if (width == layoutWidth && height == layoutHeight && length == layoutFileLen) return;
  layoutWidth = width;
  layoutHeight = height;
  layoutFileLen = length;
  if (bytes <= 0) return;  // too narrow: keep the last scale until it is wide again
  const ScrollScale s = scrollScale(length, bytes);
  scale = s.ticScale;
  if (s.tics != ticCount) {
    step = length == 0 ? 0 : barValueFor(top, s.tics, length);
    ticCount = s.tics;
  }
  top = topOffsetFor(step, s, bytes);
  bar->setRange(0, ticCount);
  bar->setPageSize(ticCount + pageSteps(), pageSteps());
  bar->setValue(step);
  bar->calculateSliderValues();
  if (bar->isShown()) bar->redraw();
}

void THexView::scrollToStep(long target) {
  const int bytes = bytesPerRowNow();
  if (bytes <= 0) return;
  updateLayout();
  step = static_cast<int32_t>(std::clamp(target, 0L, static_cast<long>(ticCount)));
  top = topOffsetFor(step, ScrollScale{ticCount, scale}, bytes);
  bar->setValue(step);
  if (bar->isShown()) bar->drawBar();
  redraw();
}

void THexView::scrollToOffset(int32_t offset) {
  if (offset < 0 || offset > file->fileLen) return;
  const int bytes = bytesPerRowNow();
  if (bytes <= 0) return;
  updateLayout();
  scrollToStep(barValueOf(offset, ScrollScale{ticCount, scale}, bytes));
}

void THexView::onBarChanged() {
  using T = finalcut::FScrollbar::ScrollType;
  switch (bar->getScrollType()) {
    case T::StepBackward: scrollToStep(step - 1L); break;
    case T::StepForward: scrollToStep(step + 1L); break;
    case T::PageBackward: scrollToStep(step - static_cast<long>(pageSteps())); break;
    case T::PageForward: scrollToStep(step + static_cast<long>(pageSteps())); break;
    case T::WheelUp: scrollToStep(step - static_cast<long>(wheelRows)); break;
    case T::WheelDown: scrollToStep(step + static_cast<long>(wheelRows)); break;
    case T::Jump: scrollToStep(bar->getValue()); break;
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
    std::wstring row;
    const int64_t offset = static_cast<int64_t>(top) + static_cast<int64_t>(r) * std::max(bytes, 0);
    if (bytes > 0 && offset <= std::numeric_limits<int32_t>::max()) {
      file->dumpLine(static_cast<int32_t>(offset), static_cast<int16_t>(bytes));
      row = hexRowText(static_cast<int32_t>(offset), file->hexText, file->charText, width);
    }
    row.resize(static_cast<std::size_t>(width), L' ');
    print() << FPoint{1, 1 + r} << finalcut::FString{row};
  }
}

void THexView::onKeyPress(finalcut::FKeyEvent* ev) {
  switch (ev->key()) {
    case FKey::Up: scrollToStep(step - 1L); break;
    case FKey::Down: scrollToStep(step + 1L); break;
    case FKey::Page_up: scrollToStep(step - static_cast<long>(pageSteps())); break;
    case FKey::Page_down: scrollToStep(step + static_cast<long>(pageSteps())); break;
    case FKey::Home:
    case FKey::Ctrl_page_up: scrollToStep(0); break;
    case FKey::End:
    case FKey::Ctrl_page_down: scrollToStep(ticCount); break;
    default: return;  // unaccepted: the window and the application see it
  }
  ev->accept();
}

void THexView::onWheel(finalcut::FWheelEvent* ev) {
  if (ev->getWheel() == finalcut::MouseWheel::Up) scrollToStep(step - static_cast<long>(wheelRows));
  if (ev->getWheel() == finalcut::MouseWheel::Down) scrollToStep(step + static_cast<long>(wheelRows));
}

void THexView::onShow(finalcut::FShowEvent*) {
  updateLayout();
  bar->redraw();  // a bar paints nothing during its own first show
}

void THexView::adjustSize() {
  FWidget::adjustSize();
  updateLayout();
}

// ------------------------------------------------------------- TFileWindow

TFileWindow::TFileWindow(const XStr& fileNameText, int number, std::shared_ptr<HexFile> file,
                         finalcut::FWidget* desktop)
    : FDialog{desktop}, fileName(fileNameText), slot(number) {
  const XStr title = number > 0 ? XStr::format("%d %s", number, fileName) : fileName;
  setText(finalcut::FString{title.c_str()});
  setResizeable();
  setForegroundColor(attrForeground(blueWindowFrame));
  setBackgroundColor(attrBackground(blueWindowFrame));
  vbar = new finalcut::FScrollbar{finalcut::Orientation::Vertical, this};
  hexView = new THexView{std::move(file), vbar, this};
  hexView->setForegroundColor(attrForeground(blueWindowText));
  hexView->setBackgroundColor(attrBackground(blueWindowText));
  windowList().add(this, number);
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
  vbar->setGeometry(FPoint{w, 3}, FSize{1, static_cast<std::size_t>(std::max(h - 3, 1))});
  hexView->setGeometry(FPoint{1, 1}, FSize{getClientWidth(), getClientHeight()});
}

bool TFileWindow::event(finalcut::FEvent* ev) {
  noteMouseEvent(ev);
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
  if (k == FKey::F22) return;                               // Shift-F10 belongs to the application
  FDialog::onKeyPress(ev);
}

}  // namespace brenmarrow
