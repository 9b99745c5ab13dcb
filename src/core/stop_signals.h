// Signals that end the program cleanly. A handler only notes which signal
// arrived (and wakes a waiting reader through a pipe); the program looks at
// safe points: a running pass after every slice of its range (through
// Frontend::passProgress), brenmarrow-batch between lines and while it
// waits for one, the full-screen program in its event loop. So a stopped
// pass keeps both offset lists, the terminal is restored, and the program
// ends with 128 + the signal's number instead of aborting.
#pragma once

#include <initializer_list>

#include "core/support/xstr.h"

namespace brenmarrow {

// Installs the handler for each signal that is not ignored at start: a
// signal the caller ignores (as nohup does) stays ignored. restartCalls:
// whether interrupted system calls go on (SA_RESTART); without it a
// blocking call returns early with EINTR.
void installStopSignals(std::initializer_list<int> signals, bool restartCalls);
// Installs the handler again for the signals the call above took, after a
// library replaced it with its own.
void reinstallStopSignals();

// The first stop signal that arrived, or 0.
int stopSignal();

// "SIGTERM" and the like.
XStr signalName(int signal);

// Readable once a stop signal arrived (for poll); -1 before installation.
int stopSignalDescriptor();

}  // namespace brenmarrow
