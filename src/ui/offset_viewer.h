// The offset viewer: a small window listing the current offset list, one
// found offset per row, with buttons to scroll the current file window to
// the focused offset or to open the put dialog with it. It owns the core's
// recorder of the two offset list files, through which searches and
// comparisons fill them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/offset_recorder.h"
#include "core/support/xstr.h"
#include "ui/scrolled_list_viewer.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

class FileWindowTable;
class Frontend;

// One row per record of the current list, in signed decimal, read from the
// list file when the row is drawn: every record of a list of any length can
// be reached.
class TOffsetList final : public TScrolledListViewer {
 public:
  TOffsetList(OffsetRecorder& recorder, finalcut::FWidget* parent);
  ~TOffsetList() override;

  // The recorder's list is readable again: take its record count.
  void attach();
  // A pass is writing the list: rows show empty text until attach.
  void detach();
  bool attached() const { return listAttached; }
  // The offset in the focused row; none while the list has no rows.
  std::optional<int32_t> focusedOffset() const;

 protected:
  finalcut::FString getText(std::size_t row) override;

 private:
  bool readRecord(std::size_t row, int32_t& off) const;

  OffsetRecorder& recorder;
  bool listAttached = false;  // the recorder's current list is readable
};

// Closing only hides it; the list and the recording state stay.
class TOffsetViewer final : public TWindow, public OffsetListView {
 public:
  static constexpr uint16_t cmOvGoto = 2012;
  static constexpr uint16_t cmOvPut = 2013;

  // Opens the two list files (the current one is created when missing) and
  // shows the list the previous run left. Placed at the start-up bounds
  // (50, 20)-(80, 35), kept on a smaller desktop.
  TOffsetViewer(const XStr& currentListPath, const XStr& previousListPath, Frontend& frontend,
                FileWindowTable& fileWindows, finalcut::FWidget* desktop);
  ~TOffsetViewer() override;

  // The recording operations of a search or comparison pass.
  OffsetRecorder& recorder() { return *offsets; }
  std::optional<int32_t> focusedOffset() const { return list.focusedOffset(); }

  // Scrolls the file window of the slot the list was made for (else the
  // current slot's) to the focused offset, marks the value there and brings
  // the window to the front.
  void gotoFocusedOffset();
  // Hands the focused offset, as "%ld" text, to putDialog.
  void putFocusedOffset();
  // Brings the window to the front and focuses its list.
  void showAndFocus();

  // Opens the put dialog showing the given offset text; until it is set,
  // the Put button composes nothing.
  std::function<void(const XStr& offsetText)> putDialog;
  // Called after the window hid itself on close (it has already given the
  // focus to another window of the window list).
  std::function<void(finalcut::FDialog*)> hidden;

  // OffsetListView: called by the recorder around every pass.
  void detach() override;
  void attach() override;

 protected:
  void onClose(finalcut::FCloseEvent* ev) override;
  void adjustSize() override;

 private:
  void handleCommand(uint16_t cmd);
  // Shows a list that a pass just finished, keeping the keyboard where it is.
  void showNewList();
  // The title names the list's record count.
  void updateTitle();

  FileWindowTable& fileWindows;
  std::unique_ptr<OffsetRecorder> offsets;
  TOffsetList list;  // first child: focused first, then the buttons in tab order
  finalcut::FButton gotoButton;
  finalcut::FButton putButton;
  bool ready = false;  // constructed: attach may show the window
};

}  // namespace brenmarrow
