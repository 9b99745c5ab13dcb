// Running another program from the full-screen program: the screen,
// keyboard and mouse are given back to the terminal while it runs, and the
// whole screen is redrawn afterwards. The program and its arguments go
// straight to execvp, never through a shell. As with system(), Ctrl-C and
// Ctrl-\ typed meanwhile reach only the other program: Brenmarrow ignores
// SIGINT and SIGQUIT until it ends, and the program starts with their
// default actions.
#pragma once

#include <string>
#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

struct ProgramRun {
  int startError = 0;  // errno of a program that could not be started, else 0
  int status = 127;    // its exit status, 128 + the signal that ended it, or 127
};

ProgramRun runProgram(const std::vector<std::string>& argv);

// The log line for a run that did not go well (not started, or ended with
// a status other than 0), or the empty text.
XStr runReport(const std::string& program, const ProgramRun& run);

}  // namespace brenmarrow
