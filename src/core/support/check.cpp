/*
 * Reports broken internal rules and ends the process with status 3. One stored callback gives the
 * terminal back before any message is printed, and it is cleared before it runs, so it runs at
 * most once. Both failure reports print the file's base name and line to stderr, then end the
 * process through abnormalTermination.
 */
#include "core/support/check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brenmarrow {

namespace {
TerminalRestore terminalRestore = nullptr;

// Strips the directories, so "src/core/x.cpp" is reported as "x.cpp"; a path without any '/' is
// returned whole.
const char* baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
}  // namespace

void setTerminalRestore(TerminalRestore restore) { terminalRestore = restore; }

void restoreTerminal() {
  // Cleared first so that a failure inside the restore cannot recurse.
  TerminalRestore restore = terminalRestore;
  terminalRestore = nullptr;
  if (restore) restore();
}

void abnormalTermination() {
  // stdout is flushed first so its pending output comes before the message on stderr; _Exit then
  // skips atexit handlers and static destructors.
  std::fflush(stdout);
  std::fputs("Abnormal program termination\n", stderr);
  std::fflush(stderr);
  std::_Exit(3);
}

void checkFailed(const char* condition, const char* file, int line) {
  restoreTerminal();
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, baseName(file), line);
  abnormalTermination();
}

void fatalCheckFailed(const char* file, int line) {
  restoreTerminal();
  std::fprintf(stderr, "program halted. %s file %s line %d\n", "", baseName(file), line);
  abnormalTermination();
}

}  // namespace brenmarrow
