/*
 * Carries out the core's Frontend calls by passing them to the desktop, the console and the viewer
 * windows, each only once it has been handed over. setDesktop supplies the desktop and creates the
 * pass progress window. attach supplies the console and the windows, and also makes the console
 * end any pass when a command line is done. Before these calls, or once the application is
 * quitting, messages and dialogs show nothing, and questions answer empty or no.
 */
#include "ui/screen_frontend.h"

#include <unistd.h>

#include <string>

#include "core/program_info.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/cmd_dialog.h"
#include "ui/console.h"
#include "ui/file_windows.h"
#include "ui/game_viewer.h"
#include "ui/help_window.h"
#include "ui/main_app.h"
#include "ui/message_window.h"
#include "ui/offset_viewer.h"
#include "ui/outside_end.h"
#include "ui/progress_window.h"
#include "ui/run_system.h"
#include "ui/window_list.h"

namespace brenmarrow {

TScreenFrontend::TScreenFrontend(TMainApp& application) : app(application) {}

// The progress window is destroyed explicitly in the body, while every other member is still in
// place.
TScreenFrontend::~TScreenFrontend() { progress.reset(); }

void TScreenFrontend::setDesktop(finalcut::FWidget* desktop) {
  desk = desktop;
  // Calling setDesktop again replaces the earlier progress window.
  progress = std::make_unique<TPassProgress>(desk, STDIN_FILENO);
}

void TScreenFrontend::attach(TConsole* theConsole, FileWindowTable* fileWindows, TOffsetViewer* offsetViewer,
                             TGameViewer* gameViewer) {
  console = theConsole;
  // The lambda holds this, so the frontend must outlive the console's use of lineDone.
  if (console) console->lineDone = [this] { endPass(); };
  files = fileWindows;
  offsets = offsetViewer;
  games = gameViewer;
}

void TScreenFrontend::message(const XStr& text, const XStr& title, int placement) {
  alignedMessage(text, title, placement, TextAlign::centred);
}

void TScreenFrontend::alignedMessage(const XStr& text, const XStr& title, int placement, TextAlign align) {
  // Nothing is shown while there is no desktop or while the application is already quitting.
  if (!desk || finalcut::FApplication::isQuit()) return;
  showMessage(desk, text, title, placement, align);
}

XStr TScreenFrontend::inputRequest(const XStr& title, const XStr& initial) {
  // Returns the empty text under the same conditions in which message shows nothing.
  if (!desk || finalcut::FApplication::isQuit()) return XStr();
  return brenmarrow::inputRequest(desk, title, initial);
}

void TScreenFrontend::about() { message(aboutText(), lngStr(txt::aboutTitle), msgCentered); }

bool TScreenFrontend::confirm(const XStr& question) {
  // Answers no when there is nowhere to ask.
  if (!desk || finalcut::FApplication::isQuit()) return false;
  return askYesNo(desk, lngStr(txt::confirmTitle), question);
}

void TScreenFrontend::log(const XStr& line) {
  if (console) console->log(line);
}

void TScreenFrontend::openFile(const XStr& name, int slot) {
  if (!files) return;
  // The keyboard stays where the user typed: the new window opens behind
  // the one that has the focus.
  const ModalScope keepFocus;
  files->openFile(name, slot);
}

// Slot 0 while no file windows are attached.
int TScreenFrontend::currentSlot() { return files ? files->currentWin : 0; }

void TScreenFrontend::redrawFile(const HexFile& file) {
  if (files) files->redrawFile(file);
}

void TScreenFrontend::showWindow(Window window) {
  switch (window) {
    case Window::ConsoleInput:
      if (console) console->showInput();
      break;
    case Window::ConsoleOutput:
      if (console) console->showOutput();
      break;
    case Window::About:
      about();
      break;
    case Window::OffsetViewer:
      if (offsets) offsets->showAndFocus();
      break;
    case Window::GameViewer:
      if (games) games->showAndFocus();
      break;
  }
}

void TScreenFrontend::showHelp(const XStr& topic, const std::vector<XStr>& lines) {
  if (!desk || finalcut::FApplication::isQuit()) return;
  showHelpWindow(desk, topic, lines);
}

void TScreenFrontend::setScreenMode(uint16_t newMode) {
  // The mode is stored even when the terminal ignores the resize; a mode with smFont8x8 set asks
  // for 50 rows.
  mode = newMode;
  // The many-lines mode is 50 rows, the other one 25; a terminal that
  // honours the request resizes and the windows follow.
  app.requestTerminalRows((mode & smFont8x8) ? 50 : 25);
}

void TScreenFrontend::quit() { app.postCommand(cmQuit); }

// The status is dropped here; a failure still reaches the log through runProgram.
void TScreenFrontend::runSystem(const std::vector<XStr>& argv) { runProgram(argv); }

// A stop signal or a lost terminal stops the pass as Esc does.
bool TScreenFrontend::passProgress(const PassProgress& pass) {
  // The outside end is checked before the window, so it stops a pass even when no progress window
  // exists; without a window and without an outside end, the pass runs on.
  if (outsideEndStatus() != 0) return false;
  return progress ? progress->report(pass) : true;
}

// Called by the console through lineDone, which attach sets up.
void TScreenFrontend::endPass() {
  if (progress) progress->end();
}

// Each argument is copied into a std::string. args[0] names the program in the report, and an
// empty list is reported under the empty name.
int TScreenFrontend::runProgram(const std::vector<XStr>& argv) {
  std::vector<std::string> args;
  for (const auto& a : argv) args.emplace_back(a.c_str());
  const ProgramRun run = brenmarrow::runProgram(args);
  // Into the log: what the other program wrote is gone with the redraw.
  const XStr report = runReport(args.empty() ? std::string() : args[0], run);
  if (!report.empty()) log(report);
  return run.status;
}

}  // namespace brenmarrow
