// A file window: one opened save file shown as a hex dump (THexView) with a
// vertical scroll bar on the right frame, titled with the slot number and the
// file name as it was given to openFile. Its number is the slot its file
// holds now (the core's FileSlots keep it); Alt-digit reaches it by that
// number. It is in the window list from its creation until it is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/file_slots.h"
#include "core/hex_file.h"
#include "core/support/xstr.h"

#include <final/final.h>

namespace brenmarrow {

// Paints only the visible rows of the file, reading them through the file's
// chunk cache on every draw, so a put shows after a plain redraw. The view
// moves by rows at every file length; the bar (it belongs to the window and
// sits on its frame) keeps a coarse scale of at most maxScrollTics steps and
// only follows the row shown.
class THexView final : public finalcut::FWidget {
 public:
  THexView(std::shared_ptr<HexFile> file, finalcut::FScrollbar* bar, finalcut::FWidget* parent);
  ~THexView() override;

  HexFile* fileOf() const { return file.get(); }
  // Shows the row that holds offset at the top and marks the width bytes
  // from offset (hex and character columns) until the view moves; offsets
  // beyond the file's end and views too narrow for one byte per row change
  // nothing.
  void scrollToOffset(int64_t offset, int width = 1);

  // Sets the bar for the current view size and file length.
  void updateLayout();

  // Called before every draw, to bring the file up to date with the disk.
  std::function<void(HexFile&)> beforeDraw;

 protected:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;
  void onShow(finalcut::FShowEvent* ev) override;
  void adjustSize() override;

 private:
  struct Mark {
    int64_t offset;
    int width;
  };

  int bytesPerRowNow() const;
  int64_t lastTop() const;
  void scrollToRow(int64_t row);
  void onBarChanged();
  int pageRows() const;
  void drawRow(int y, int64_t offset, int bytes, int width);
  void drawMark(int y, int64_t offset, int inside, int bytes, const std::wstring& row);

  std::shared_ptr<HexFile> file;
  finalcut::FScrollbar* bar;
  int64_t topRow = 0;    // the first row shown
  int rowBytes = 0;      // bytes per row topRow counts in; 0 until the view is wide enough
  std::optional<Mark> mark;  // the bytes a Go to marked, until the view moves
  std::vector<uint8_t> rowBuffer;
  int layoutHeight = -1;     // the view height and last row the bar was set for
  int64_t layoutLastTop = -1;
};

class TFileWindow final : public finalcut::FDialog {
 public:
  // file: the opened file, shown under name; slots: where its number is
  // asked for (0 for a window that commands cannot name).
  TFileWindow(const XStr& name, std::shared_ptr<HexFile> file, const FileSlots& slots, finalcut::FWidget* desktop);
  ~TFileWindow() override;

  HexFile* fileOf() const { return hexView->fileOf(); }
  int number() const;
  // The window outlives the slots at the end of the run: from now on it has
  // no number.
  void forgetSlots() { slots = nullptr; }
  // Titles the window with its number now and the name.
  void showNumber();
  THexView* view() const { return hexView; }
  const XStr& name() const { return fileName; }
  // Shows the window in front with the focus on its view.
  void activate();
  void hide() override;

  // Called after any event the window handled while it had the focus.
  std::function<void(TFileWindow&)> focused;
  // Called once, at the moment the window is closed (before the library
  // deletes it later) or destroyed, whichever comes first.
  std::function<void(TFileWindow&)> gone;

 protected:
  bool event(finalcut::FEvent* ev) override;
  void onClose(finalcut::FCloseEvent* ev) override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void adjustSize() override;

 private:
  void announceGone();

  XStr fileName;
  const FileSlots* slots;  // null once the file window table is gone
  bool closing = false;  // accepted close: the library hides, then deletes
  finalcut::FScrollbar* vbar;
  THexView* hexView;
};

}  // namespace brenmarrow
