#include "ui/desktop.h"


namespace brenmarrow {

namespace {
// The screen less the menu bar and the status line.
finalcut::FSize deskSize(const finalcut::FWidget& w) {
  const std::size_t rows = w.getDesktopHeight();
  return finalcut::FSize{w.getDesktopWidth(), rows > 3 ? rows - 2 : 1};
}
}  // namespace

TDesktop::TDesktop(finalcut::FWidget* app) : FWindow{app} {
  unsetFocusable();
  // Relative to the application's client area, which starts below the menu bar.
  setGeometry(finalcut::FPoint{1, 1}, deskSize(*this), false);
}

void TDesktop::draw() {
  const auto& wc = getColorTheme();
  setColor(wc->term_fg, wc->term_bg);
  const finalcut::FString row{getWidth(), L'\u2591'};
  for (int y = 1; y <= static_cast<int>(getHeight()); ++y) print() << finalcut::FPoint{1, y} << row;
}

void TDesktop::adjustSize() {
  FWindow::adjustSize();
  setGeometry(finalcut::FPoint{1, 1}, deskSize(*this), false);
}

}  // namespace brenmarrow
