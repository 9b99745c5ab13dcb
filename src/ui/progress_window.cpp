#include "ui/progress_window.h"

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/cmd_dialog.h"
#include "ui/display_text.h"
#include "ui/window.h"
#include "ui/window_list.h"

#include <final/final.h>

namespace brenmarrow {

namespace {

constexpr int windowWidth = 48;
constexpr int windowHeight = 5;  // title bar, frame, two lines

finalcut::FString shown(const XStr& text) {
  return finalcut::FString{displayText(text.c_str(), static_cast<std::size_t>(text.size()))};
}

}  // namespace

// A small window centred on the desktop that is drawn on request only.
class TProgressWindow final : public finalcut::FDialog {
 public:
  explicit TProgressWindow(finalcut::FWidget* desktop) : FDialog{desktop} {
    withoutControlMenu(*this);
    setText(shown(lngStr(txt::progressTitle)));
    const int x = std::max(0, (desktopWidthOf(desktop) - windowWidth) / 2);
    const int y = std::max(0, (desktopHeightOf(desktop) - windowHeight) / 2);
    placeWindow(*this, Rect{x, y, windowWidth, windowHeight}, desktopWidthOf(desktop), desktopHeightOf(desktop));
    line.setGeometry(finalcut::FPoint{2, 1}, finalcut::FSize{windowWidth - 4, 1});
    hint.setGeometry(finalcut::FPoint{2, 2}, finalcut::FSize{windowWidth - 4, 1});
    hint.setText(shown(lngStr(txt::progressStopHint)));
  }

  void showText(const XStr& text) {
    line.setText(shown(text));
    if (!isShown()) show();
    redraw();
    forceTerminalUpdate();  // the event loop, which would do it, is not running
  }

 private:
  finalcut::FLabel line{this};
  finalcut::FLabel hint{this};
};

TPassProgress::TPassProgress(finalcut::FWidget* desk, int keyboardFd) : desktop(desk), keyboard(keyboardFd) {}

TPassProgress::~TPassProgress() = default;  // the desktop deletes a window left over

bool TPassProgress::report(const PassProgress& progress) {
  const bool newPass = !meter.running();
  const PassMeter::Due due = meter.report(progress, PassMeter::Clock::now());
  if (newPass) stopped = false;
  // A program told to end (a signal, the terminal gone) ends its pass too.
  if (finalcut::FApplication::isQuit()) stopped = true;
  if (due.keys && !stopped) {
    const TypedKeys typed = dropTypedKeys(keyboard);
    stopped = typed == TypedKeys::escape || typed == TypedKeys::terminalGone;
  }
  if (due.draw && !stopped) draw(progress);
  return !stopped;
}

void TPassProgress::draw(const PassProgress& progress) {
  if (!desktop || finalcut::FApplication::isQuit()) return;
  if (!window) {
    keepFocus = std::make_unique<ModalScope>();
    window = new TProgressWindow{desktop};
  }
  window->showText(progressText(progress));
}

void TPassProgress::end() {
  if (!meter.running()) return;
  meter.end();
  stopped = false;
  dropTypedKeys(keyboard);
  if (window) {
    window->hide();
    delete window;
    window = nullptr;
  }
  keepFocus.reset();
}

}  // namespace brenmarrow
