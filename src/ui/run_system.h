// Running another program from the full-screen program: the screen,
// keyboard and mouse are given back to the terminal while it runs, and the
// whole screen is redrawn afterwards. The program and its arguments go
// straight to execvp, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace brenmarrow {

// The program's exit status, 128 + the signal that ended it, or 127 when
// it could not be started at all.
int runProgram(const std::vector<std::string>& argv);

}  // namespace brenmarrow
