// Reasons from outside for the full-screen program to end: a stop signal
// (core/stop_signals.h), or a terminal that went away. A hung-up terminal
// gives end of file or EIO on every read and is always "readable", so the
// toolkit's input loop would spin on it forever when SIGHUP is ignored.
#pragma once

namespace brenmarrow {

// 0 while the program may go on; otherwise its exit status: 128 + the stop
// signal, or 128 + SIGHUP when the terminal is gone.
int outsideEndStatus();

}  // namespace brenmarrow
