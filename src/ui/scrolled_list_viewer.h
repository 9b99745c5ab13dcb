// TScrolledListViewer: a framed one-column list whose rows are produced on
// demand. Only the row count is stored and getText is asked for each row it
// draws, so a list of any length (the row count is 64-bit) costs the same
// as a short one. It draws its own frame and two scroll bars (the vertical
// one on the right edge when the rows do not fit, the horizontal one on the
// bottom edge when the widest row drawn so far does not fit). The offset
// viewer's list and the game viewer's lists derive from it.
//
// Keys: Up/Down, PgUp/PgDn, Home/End move the focused row, Left/Right
// scroll sideways; Enter and a double click emit "clicked", and every change
// of the focused row emits "row-changed".
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <final/final.h>

namespace brenmarrow {

class TScrolledListViewer : public finalcut::FWidget {
 public:
  explicit TScrolledListViewer(finalcut::FWidget* parent);
  ~TScrolledListViewer() override;

  // Sets the row count and redraws; every row is asked for again when it is
  // next drawn. Until then a row keeps the text it was drawn with, so a
  // redraw never asks for rows whose data may be changing.
  void setRange(std::size_t rows);
  std::size_t range() const { return rowCount; }
  // 0-based focused row; only meaningful while range() > 0.
  std::size_t focused() const { return current; }
  // Focuses the row (the last one when it lies beyond) and scrolls it into view.
  void focusItem(std::size_t row);

 protected:
  virtual finalcut::FString getText(std::size_t row) = 0;  // row: 0-based

  void draw() override;
  void adjustSize() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onMouseDown(finalcut::FMouseEvent* ev) override;
  void onMouseDoubleClick(finalcut::FMouseEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;

 private:
  // Rows and columns inside the frame; never below 1.
  std::size_t pageHeight() const;
  std::size_t textWidth() const;
  void moveFocus(std::size_t row);
  void scrollIntoView();
  void scrollSideways(std::ptrdiff_t columns);
  void updateBars();
  void onVerticalBar();
  void onHorizontalBar();
  void drawRows();
  const finalcut::FString& textOf(std::size_t row);

  std::size_t rowCount = 0;
  std::size_t current = 0;     // focused row
  std::size_t top = 0;         // first row shown
  std::size_t left = 0;        // first column of the texts shown
  std::size_t widest = 0;      // the widest text drawn so far
  std::unordered_map<std::size_t, finalcut::FString> drawn;  // texts since setRange
  finalcut::FScrollbar vbar{finalcut::Orientation::Vertical, this};
  finalcut::FScrollbar hbar{finalcut::Orientation::Horizontal, this};
};

}  // namespace brenmarrow
