// The offset viewer, its list and the lazily filled list viewer they share
// with the game viewer.
#include "ui/offset_viewer.h"

#include <algorithm>

#include "core/frontend.h"
#include "core/support/check.h"
#include "core/support/out_str.h"
#include "ui/file_window.h"
#include "ui/file_windows.h"
#include "ui/geometry.h"
#include "ui/hotkey_text.h"
#include "ui/window_list.h"

namespace brenmarrow {

using finalcut::FPoint;
using finalcut::FSize;

namespace {

// Start-up bounds in desktop cells: (50, 20)-(80, 35).
const Rect startBounds = fromCorners(50, 20, 80, 35);
constexpr int minWidth = 30;
constexpr int minHeight = 8;

finalcut::FString buttonText(int no) { return finalcut::FString{hotkeyMarkup(lngText(no))}; }

}  // namespace

// ----------------------------------------------------- TScrolledListViewer

TScrolledListViewer::TScrolledListViewer(finalcut::FWidget* parent) : FListBox{parent} {}

TScrolledListViewer::~TScrolledListViewer() = default;

// Every text produced so far is dropped: the rows are converted again, from
// getText, the next time they are drawn. With the row count unchanged the
// rows are kept and only their texts emptied: each insert makes the list
// allocate a record that it frees only with itself.
void TScrolledListViewer::setRange(std::size_t count) {
  if (count > 0 && count == rows.n && getCount() == count) {
    for (std::size_t i = 1; i <= count; ++i) getItem(i).setText(finalcut::FString{});
    redraw();
    return;
  }
  clear();
  rows.n = count;
  if (count == 0) return;
  insert(rows, [this](finalcut::FListBoxItem& item, finalcut::FDataAccess*, std::size_t index) {
    item.setText(getText(index));
  });
}

std::size_t TScrolledListViewer::focused() const {
  const std::size_t cur = currentItem();
  return cur == 0 ? 0 : cur - 1;
}

void TScrolledListViewer::focusItem(std::size_t row) {
  if (range() == 0) return;
  setCurrentItem(std::min(row, range() - 1) + 1);
}

// -------------------------------------------------------------- TOffsetList

TOffsetList::TOffsetList(OffsetRecorder& offsetRecorder, finalcut::FWidget* parent)
    : TScrolledListViewer{parent}, recorder(offsetRecorder) {}

TOffsetList::~TOffsetList() = default;

void TOffsetList::attach() {
  const std::size_t keep = focused();
  listAttached = true;
  const auto records = static_cast<std::size_t>(std::max<int64_t>(recorder.recordCount(), 0));
  setRange(std::min(records, maxRows));
  focusItem(keep);  // like a list viewer: the focused row stays where it can
  redraw();
}

void TOffsetList::detach() {
  listAttached = false;
  const std::size_t keep = focused();
  setRange(range());  // same row count, texts empty until attach
  focusItem(keep);
}

finalcut::FString TOffsetList::getText(std::size_t row) {
  if (!listAttached) return finalcut::FString{};
  const auto item = static_cast<int64_t>(row);
  BM_CHECK(item<recorder.recordCount());
  int32_t off = 0;
  BM_FATAL_CHECK(recorder.record(item, off));
  return finalcut::FString{XStr::format("%ld", static_cast<long>(off)).c_str()};
}

std::optional<int32_t> TOffsetList::focusedOffset() const {
  if (!listAttached || range() == 0) return std::nullopt;
  int32_t off = 0;
  if (!recorder.record(static_cast<int64_t>(focused()), off)) return std::nullopt;
  return off;
}

// ------------------------------------------------------------ TOffsetViewer

TOffsetViewer::TOffsetViewer(const XStr& currentListPath, const XStr& previousListPath, Frontend& frontend,
                             FileWindowTable& table, finalcut::FWidget* desktop)
    : TWindow{desktop, lngStr(25), startBounds},
      fileWindows(table),
      offsets(std::make_unique<OffsetRecorder>(currentListPath, previousListPath, frontend)),
      list{*offsets, this},
      gotoButton{buttonText(76), this},
      putButton{buttonText(78), this} {
  setMinimumSize(FSize{minWidth, minHeight});
  setResizeable();
  gotoButton.addCallback("clicked", [this] { handleCommand(cmOvGoto); });
  putButton.addCallback("clicked", [this] { handleCommand(cmOvPut); });
  list.addCallback("clicked", [this] { handleCommand(cmOvGoto); });  // Enter or a double click

  offsets->setView(this);  // attaches the list the previous run left
  ready = true;
}

TOffsetViewer::~TOffsetViewer() {
  // The lists are closed without redrawing a list that is going away.
  offsets->setView(nullptr);
  offsets.reset();
}

// The list takes the room right of the buttons: its frame carries the two
// scroll bars, the way the bars sit in the last column and row.
void TOffsetViewer::adjustSize() {
  FDialog::adjustSize();
  const int w = static_cast<int>(getClientWidth());
  const int h = static_cast<int>(getClientHeight());
  gotoButton.setGeometry(FPoint{1, 2}, FSize{12, 1});
  putButton.setGeometry(FPoint{1, 4}, FSize{12, 1});
  list.setGeometry(FPoint{15, 2}, FSize{static_cast<std::size_t>(std::max(w - 15, 4)),
                                        static_cast<std::size_t>(std::max(h - 1, 3))});
}

void TOffsetViewer::handleCommand(uint16_t cmd) {
  if (cmd == cmOvGoto) gotoFocusedOffset();
  if (cmd == cmOvPut) putFocusedOffset();
}

void TOffsetViewer::gotoFocusedOffset() {
  const auto off = focusedOffset();
  TFileWindow* win = fileWindows.currentWindow();
  if (!off || !win) return;
  win->view()->scrollToOffset(*off);
}

void TOffsetViewer::putFocusedOffset() {
  const auto off = focusedOffset();
  if (!off || !putDialog) return;
  putDialog(XStr::format("%ld", static_cast<long>(*off)));
}

void TOffsetViewer::showAndFocus() {
  WindowList::bringToFront(this);
  list.setFocus();
  list.redraw();
}

// The new list is shown with its row focused, but the keyboard stays in the
// window the user works in (mostly the console input), so the next command,
// typically the narrowing search, can be typed at once.
void TOffsetViewer::showNewList() {
  finalcut::FDialog* working = windowList().current();
  showAndFocus();
  if (working && working != this) WindowList::bringToFront(working);
}

void TOffsetViewer::detach() { list.detach(); }

void TOffsetViewer::attach() {
  list.attach();
  if (ready) showNewList();
}

void TOffsetViewer::onClose(finalcut::FCloseEvent* ev) {
  TWindow::onClose(ev);  // hides, never destroys
  if (hidden) hidden(this);
}

}  // namespace brenmarrow
