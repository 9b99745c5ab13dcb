// The console: the program's command line. It points at its two windows
// (which belong to the desktop), appends to the console log, and hands
// lines to the command interpreter, echoed in the log first. The log itself
// is one program-wide list of the last 200 lines.
#pragma once

#include <functional>

#include "core/console_lines.h"
#include "core/support/xstr.h"
#include "ui/geometry.h"

namespace finalcut {
class FWidget;
}

namespace brenmarrow {

class Interpreter;
class TConsoleInput;
class TConsoleOutput;

// The program-wide log; lives until the program exits, after every window.
ConsoleLines& consoleLines();

class TConsole {
 public:
  static constexpr Rect outputBounds{1, 1, 79, 14};  // (1, 1)-(80, 15)
  static constexpr Rect inputBounds{1, 16, 49, 7};   // (1, 16)-(50, 23)

  // Creates the output window, then the input window (in front of it), and
  // writes 30 empty lines and the banner into the log.
  explicit TConsole(finalcut::FWidget* desktop);
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  // The interpreter that runs the lines; set once it exists.
  void setInterpreter(Interpreter* interpreter) { in = interpreter; }

  void log(const XStr& line);
  // A line composed by the program (menus, dialogs, start-up).
  void execute(const XStr& line);
  // A line typed by the user.
  void executeTyped(const XStr& line);

  void showOutput();
  void showInput();

  // Called after every line ran, composed or typed.
  std::function<void()> lineDone;

  TConsoleOutput* output;
  TConsoleInput* input;

 private:
  Interpreter* in = nullptr;
};

}  // namespace brenmarrow
