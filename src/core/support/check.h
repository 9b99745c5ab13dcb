// Consistency checks that guard the program's internal rules. A failed check
// is a programming error: it reports and ends the program with status 3.
#pragma once

namespace brenmarrow {

// Called once before a failure message is printed, so that a full-screen
// frontend can give the terminal back first. Null removes it.
using TerminalRestore = void (*)();
void setTerminalRestore(TerminalRestore restore);
void restoreTerminal();

[[noreturn]] void checkFailed(const char* condition, const char* file, int line);
[[noreturn]] void fatalCheckFailed(const char* file, int line);
// Writes "Abnormal program termination" and exits with status 3.
[[noreturn]] void abnormalTermination();

}  // namespace brenmarrow

#define BM_CHECK(cond) \
  ((cond) ? static_cast<void>(0) : ::brenmarrow::checkFailed(#cond, __FILE__, __LINE__))
// Like BM_CHECK, but reported with an empty condition text as a halt.
#define BM_FATAL_CHECK(cond) \
  ((cond) ? static_cast<void>(0) : ::brenmarrow::fatalCheckFailed(__FILE__, __LINE__))
