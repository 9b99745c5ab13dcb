// The console output window: a blue window that shows the console log
// (the last 200 lines of the run) in a view with a vertical and a
// horizontal scroll bar on its frame, scrolled to the newest line after
// every append. The horizontal limit is 200 columns.
#pragma once

#include <chrono>

#include "core/console_lines.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

// Draws lines of the log from the scroll position on; owns no text.
class TConsoleLog final : public finalcut::FWidget {
 public:
  static constexpr int columnLimit = 200;

  TConsoleLog(const ConsoleLines& lines, finalcut::FScrollbar& vbar, finalcut::FScrollbar& hbar,
              finalcut::FWidget* parent);

  // Shows the newest lines and column 0, as after every append.
  void scrollToEnd();
  void scrollTo(int row, int column);
  int topRow() const { return top; }
  int leftColumn() const { return left; }
  // While a command runs, lines reach the terminal only when the event
  // has been handled; this pushes them out now (at most every 50 ms) so
  // that a long command shows its progress.
  void showProgress();
  int rows() const { return static_cast<int>(getHeight()); }
  int columns() const { return static_cast<int>(getWidth()); }

 protected:
  void draw() override;
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onWheel(finalcut::FWheelEvent* ev) override;

 private:
  int maxTop() const;
  int maxLeft() const;
  void updateBars();
  void onBar(finalcut::FScrollbar& bar, bool vertical);

  const ConsoleLines& lines;
  finalcut::FScrollbar& vbar;
  finalcut::FScrollbar& hbar;
  int top = 0;
  int left = 0;
  std::chrono::steady_clock::time_point lastFlush{};
};

class TConsoleOutput final : public TWindow {
 public:
  // bounds: the start-up rectangle in desktop cells.
  TConsoleOutput(const ConsoleLines& lines, finalcut::FWidget* desktop, const Rect& bounds);

  TConsoleLog& view() { return log; }

 protected:
  void adjustSize() override;
  void onShow(finalcut::FShowEvent* ev) override;

 private:
  void layout();

  finalcut::FScrollbar vbar{finalcut::Orientation::Vertical, this};
  finalcut::FScrollbar hbar{finalcut::Orientation::Horizontal, this};
  TConsoleLog log;
};

}  // namespace brenmarrow
