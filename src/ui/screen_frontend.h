// TScreenFrontend: the core's Frontend on the full screen. The console log,
// message windows, questions, file windows, showing windows, the help
// window, the screen mode, quitting, running other programs and the
// progress of a pass all reach the screen through it. The application
// (ui/main_app.h) owns it and hands it the program's windows once they
// exist.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/support/xstr.h"
#include "ui/message_layout.h"

namespace finalcut {
class FWidget;
}

namespace brenmarrow {

class FileWindowTable;
class TConsole;
class TGameViewer;
class TMainApp;
class TOffsetViewer;
class TPassProgress;

class TScreenFrontend final : public Frontend {
 public:
  // The start-up screen mode: colour, 80 columns, the many-lines bit set.
  static constexpr uint16_t startMode = 0x0003 | smFont8x8;

  explicit TScreenFrontend(TMainApp& app);
  ~TScreenFrontend() override;

  // Once the desktop exists: the progress window's parent.
  void setDesktop(finalcut::FWidget* desktop);
  void attach(TConsole* console, FileWindowTable* fileWindows, TOffsetViewer* offsetViewer, TGameViewer* gameViewer);

  // message with an alignment of its lines other than centred.
  void alignedMessage(const XStr& text, const XStr& title, int placement, TextAlign align);
  XStr inputRequest(const XStr& title, const XStr& initial);
  void about();
  // Gives the screen to another program until it ends; its exit status.
  // A program that cannot be started or fails is reported in the log.
  int runProgram(const std::vector<XStr>& argv);
  // The end of a command line or of an event: a pass it ran is over.
  void endPass();

  // Frontend.
  void log(const XStr& line) override;
  void message(const XStr& text, const XStr& title = "Request", int placement = 0) override;
  bool confirm(const XStr& question) override;
  void openFile(const XStr& name, int slot) override;
  FileSlots& slots() override { return fileSlots; }
  int currentSlot() override;
  void redrawFile(const HexFile& file) override;
  void showWindow(Window window) override;
  void showHelp(const XStr& topic, const std::vector<XStr>& lines) override;
  uint16_t screenMode() override { return mode; }
  void setScreenMode(uint16_t newMode) override;
  void quit() override;
  void runSystem(const std::vector<XStr>& argv) override;
  // False once the user pressed Esc or the program must end from outside
  // (ui/outside_end.h).
  bool passProgress(const PassProgress& progress) override;

 private:
  TMainApp& app;
  finalcut::FWidget* desk = nullptr;
  TConsole* console = nullptr;
  FileWindowTable* files = nullptr;
  FileSlots fileSlots{*this};
  TOffsetViewer* offsets = nullptr;
  TGameViewer* games = nullptr;
  std::unique_ptr<TPassProgress> progress;  // once the desktop exists
  uint16_t mode = startMode;
};

}  // namespace brenmarrow
