// The diff window: two versions of a file side by side, aligned row by row
// (DiffRows), unchanged bytes plain and changed, deleted and inserted bytes
// each in their own colour. n and p (or the Next and Previous buttons) move
// to the next and previous difference, Enter (or Go to) shows it in the file
// windows. One window serves every diff: a new diff replaces what it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/engine/diff_rows.h"
#include "core/engine/diff_view.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

class FileWindowTable;

// The versions' bytes and their rows, painted from the row at the top.
class TDiffView final : public finalcut::FWidget {
 public:
  explicit TDiffView(finalcut::FWidget* parent);

  void showVersions(const DiffView& view);
  const DiffRows& diffRows() const { return rows; }
  // The difference shown at the top (a little below it); none while there is none.
  size_t current() const { return currentDifference; }
  void selectDifference(size_t i);
  void step(int by);

 protected:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;
  void adjustSize() override;

 private:
  int bytesPerRowFor(int width) const;
  int pageRows() const;
  void scrollToRow(int64_t row);
  void drawHeader(int width);
  void drawRow(int y, const DiffRow& row);
  void drawSide(int x, int y, int64_t offset, int count, const std::vector<uint8_t>& bytes, const DiffRow& row,
                bool older);

  std::vector<uint8_t> older;
  std::vector<uint8_t> newer;
  DiffRows rows;
  size_t currentDifference = 0;
  int64_t topRow = 0;
};

class TDiffWindow final : public TWindow {
 public:
  TDiffWindow(finalcut::FWidget* desktop, FileWindowTable& fileWindows);
  ~TDiffWindow() override;

  // Shows these versions (copied) from their first difference, in front.
  void showVersions(const DiffView& view);

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void adjustSize() override;

 private:
  void next();
  void previous();
  // Scrolls the file windows to the current difference's offsets.
  void goToDifference();

  TDiffView view{this};
  finalcut::FButton nextButton;
  finalcut::FButton previousButton;
  finalcut::FButton gotoButton;
  FileWindowTable* files;
  int olderSlot = 0;
  int newerSlot = 0;
};

// Shows view in window, creating the window on first use.
void showDiffWindow(TDiffWindow*& window, const DiffView& view, finalcut::FWidget* desktop,
                    FileWindowTable& fileWindows);

}  // namespace brenmarrow
