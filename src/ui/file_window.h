// A file window: one opened save file shown as a hex dump (THexView) with a
// vertical scroll bar on the right frame, titled with the slot number and the
// file name as it was given to openFile. It is in the window list (Alt-digit
// by its slot number) from its creation until it is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/hex_file.h"
#include "core/support/xstr.h"

#include <final/final.h>

namespace brenmarrow {

// Paints only the visible rows of the file, reading them through the file's
// chunk cache on every draw, so a put shows after a plain redraw. The bar
// never counts more than maxTics steps; beyond that each step covers
// ticScale rows. The bar belongs to the window (it sits on the frame).
class THexView final : public finalcut::FWidget {
 public:
  static constexpr int32_t maxTics = 30000;

  THexView(std::shared_ptr<HexFile> file, finalcut::FScrollbar* bar, finalcut::FWidget* parent);
  ~THexView() override;

  HexFile* fileOf() const { return file.get(); }
  // Shows the step that holds offset at the top; offsets beyond the file's
  // end and views too narrow for one byte per row change nothing.
  void scrollToOffset(int32_t offset);

  int32_t topOffset() const { return top; }
  int32_t ticScale() const { return scale; }
  int32_t tics() const { return ticCount; }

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
  int bytesPerRowNow() const;
  void scrollToStep(long step);
  void onBarChanged();
  int pageSteps() const;

  std::shared_ptr<HexFile> file;
  finalcut::FScrollbar* bar;
  int32_t top = 0;       // file offset of the first shown row
  int32_t scale = 1;     // rows per bar step, at least 1
  int32_t ticCount = 0;  // bar steps over the whole file, 0..maxTics
  int32_t step = 0;      // the bar's value
  int layoutWidth = -1;  // the view size and file length the bar was set for
  int layoutHeight = -1;
  int32_t layoutFileLen = -1;
};

class TFileWindow final : public finalcut::FDialog {
 public:
  // number: the slot 1..9, or 0 for a window that commands cannot name;
  // file: the opened file, shown under name.
  TFileWindow(const XStr& name, int number, std::shared_ptr<HexFile> file, finalcut::FWidget* desktop);
  ~TFileWindow() override;

  HexFile* fileOf() const { return hexView->fileOf(); }
  int number() const { return slot; }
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
  int slot;
  bool closing = false;  // accepted close: the library hides, then deletes
  finalcut::FScrollbar* vbar;
  THexView* hexView;
};

}  // namespace brenmarrow
