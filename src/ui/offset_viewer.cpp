// The offset viewer, its list and the lazily filled list viewer they share
// with the game viewer.
#include "ui/offset_viewer.h"

#include <algorithm>

#include "core/frontend.h"
#include "core/support/check.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/button_column.h"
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

}  // namespace

// -------------------------------------------------------------- TOffsetList

TOffsetList::TOffsetList(OffsetRecorder& offsetRecorder, finalcut::FWidget* parent)
    : TScrolledListViewer{parent}, recorder(offsetRecorder) {}

TOffsetList::~TOffsetList() = default;

void TOffsetList::attach() {
  listAttached = true;
  const auto records = static_cast<int64_t>(recorder.recordCount());
  setRange(records > 0 ? static_cast<std::size_t>(records) : 0);  // the focused row stays where it can
}

void TOffsetList::detach() {
  listAttached = false;
  setRange(range());  // same row count, texts empty until attach
}

bool TOffsetList::readRecord(std::size_t row, int32_t& off) const {
  if (!listAttached || row >= range()) return false;
  return recorder.record(static_cast<int64_t>(row), off);
}

finalcut::FString TOffsetList::getText(std::size_t row) {
  if (!listAttached) return finalcut::FString{};
  int32_t off = 0;
  BM_FATAL_CHECK(readRecord(row, off));
  return finalcut::FString{XStr::format("%ld", static_cast<long>(off)).c_str()};
}

std::optional<int32_t> TOffsetList::focusedOffset() const {
  int32_t off = 0;
  if (range() == 0 || !readRecord(focused(), off)) return std::nullopt;
  return off;
}

// ------------------------------------------------------------ TOffsetViewer

TOffsetViewer::TOffsetViewer(const XStr& currentListPath, const XStr& previousListPath, Frontend& frontend,
                             FileWindowTable& table, finalcut::FWidget* desktop)
    : TWindow{desktop, lngStr(txt::offsetsTitle), startBounds},
      fileWindows(table),
      offsets(std::make_unique<OffsetRecorder>(currentListPath, previousListPath, frontend)),
      list{*offsets, this},
      gotoButton{buttonText(txt::buttonGoTo), this},
      putButton{buttonText(txt::buttonPut), this} {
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
  layoutButtonColumn(*this, {&gotoButton, &putButton}, list, ButtonColumn{12, 15});
}

void TOffsetViewer::handleCommand(uint16_t cmd) {
  if (cmd == cmOvGoto) gotoFocusedOffset();
  if (cmd == cmOvPut) putFocusedOffset();
}

void TOffsetViewer::gotoFocusedOffset() {
  const auto off = focusedOffset();
  const ListInfo& made = offsets->listInfo();
  TFileWindow* win = fileWindows.window(offsets->listSlot(fileWindows.slots()));
  if (!win) win = fileWindows.currentWindow();
  if (!off || !win) return;
  win->activate();
  win->view()->scrollToOffset(*off, made.width > 0 ? made.width : 1);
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
  updateTitle();
  if (ready) showNewList();
}

void TOffsetViewer::updateTitle() {
  setText(finalcut::FString{XStr::format(lngStr(txt::offsetViewerTitle), static_cast<long>(list.range())).c_str()});
  if (isShown()) redraw();
}

void TOffsetViewer::onClose(finalcut::FCloseEvent* ev) {
  TWindow::onClose(ev);  // hides, never destroys
  if (hidden) hidden(this);
}

}  // namespace brenmarrow
