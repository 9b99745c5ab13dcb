// Progress of a long search or comparison in the full-screen program. A
// pass runs inside a command, so the event loop does not run meanwhile: the
// window is drawn straight to the terminal, and the keyboard is read
// directly, never through the toolkit's event handling (which could run
// menus, hot keys or commands in the middle of the pass). Esc stops the
// pass; every other key typed during it is dropped.
#pragma once

#include <memory>

#include "core/frontend.h"
#include "ui/pass_meter.h"

namespace finalcut {
class FWidget;
}

namespace brenmarrow {

class ModalScope;
class TProgressWindow;

class TPassProgress {
 public:
  // keyboard: the terminal's input descriptor.
  TPassProgress(finalcut::FWidget* desktop, int keyboard);
  ~TPassProgress();
  TPassProgress(const TPassProgress&) = delete;
  TPassProgress& operator=(const TPassProgress&) = delete;

  // Frontend::passProgress: false once the user pressed Esc during this
  // pass, or the terminal went away, or the program was told to end.
  bool report(const PassProgress& progress);
  // After each command line: the window goes, the focus returns to where
  // it was, and keys typed during the pass's last moments are dropped too.
  void end();

 private:
  void draw(const PassProgress& progress);

  finalcut::FWidget* desktop;
  int keyboard;
  PassMeter meter;
  bool stopped = false;
  TProgressWindow* window = nullptr;  // a child of the desktop while shown
  std::unique_ptr<ModalScope> keepFocus;
};

}  // namespace brenmarrow
