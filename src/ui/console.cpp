/*
 * Wires the console's two windows to the shared log and to the interpreter. The input window's
 * callback sends typed lines to executeTyped, and log appends to consoleLines and scrolls the
 * output view. Both execute paths need setInterpreter to have been called first, and both fire
 * lineDone afterwards.
 */
#include "ui/console.h"

#include "core/interpreter.h"
#include "core/program_info.h"
#include "core/support/check.h"
#include "ui/console_input.h"
#include "ui/console_output.h"
#include "ui/window_list.h"

namespace brenmarrow {

// A function-local static, built on its first call, so the constructor below can use it before
// anything else has.
ConsoleLines& consoleLines() {
  static ConsoleLines lines;
  return lines;
}

TConsole::TConsole(finalcut::FWidget* desktop)
    : output(new TConsoleOutput(consoleLines(), desktop, outputBounds)),
      input(new TConsoleInput(desktop, inputBounds, [this](const XStr& line) { executeTyped(line); })) {
  for (int i = 0; i < 30; ++i) log("");
  log("[...]");
  log(programVersionLine);
  log(programBuildLine);
  log(programMailAddress);
  log(programWebPage);
  log("[...]");
}

void TConsole::log(const XStr& line) {
  consoleLines().append(line);
  output->view().scrollToEnd();
  output->view().showProgress();
}

void TConsole::execute(const XStr& line) {
  BM_CHECK(in != nullptr);
  in->execute(line);
  if (lineDone) lineDone();
}

void TConsole::executeTyped(const XStr& line) {
  BM_CHECK(in != nullptr);
  // Differs from execute only in which interpreter entry point it calls.
  in->executeTyped(line);
  if (lineDone) lineDone();
}

void TConsole::showOutput() { WindowList::bringToFront(output); }

void TConsole::showInput() { WindowList::bringToFront(input); }

}  // namespace brenmarrow
