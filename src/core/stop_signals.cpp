// The stop signal handler: async-signal-safe, it only stores and writes.
#include "core/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace brenmarrow {

namespace {

// Holds the first stop signal; later ones do not overwrite it.
volatile std::sig_atomic_t arrived = 0;
int wakeRead = -1;
int wakeWrite = -1;
sigset_t taken;
bool restarting = false;

// Only a store and a write(), both async-signal-safe.
void noteStop(int signal) {
  if (arrived == 0) arrived = signal;
  if (wakeWrite >= 0) {
    const char byte = 1;
    const ssize_t ignored = ::write(wakeWrite, &byte, 1);  // a full pipe is awake already
    (void)ignored;
  }
}

// Made once. When pipe2 fails both ends stay -1: the handler skips the write and
// stopSignalDescriptor returns -1.
void makeWakePipe() {
  if (wakeRead >= 0) return;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead = fds[0];
  wakeWrite = fds[1];
}

// The handler masks no further signals, and SA_RESTART is set only when installStopSignals asked
// for it.
void take(int signal) {
  struct sigaction action {};
  action.sa_handler = noteStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = restarting ? SA_RESTART : 0;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void installStopSignals(std::initializer_list<int> signals, bool restartCalls) {
  makeWakePipe();
  // Each call starts the set over, so reinstallStopSignals takes only the signals of the last
  // call.
  sigemptyset(&taken);
  restarting = restartCalls;
  for (int signal : signals) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaddset(&taken, signal);
    take(signal);
  }
}

void reinstallStopSignals() {
  // Walks every signal number and retakes the members of taken; a signal found ignored at
  // installation was never added, so it stays ignored.
  for (int signal = 1; signal < NSIG; ++signal)
    if (sigismember(&taken, signal) == 1) take(signal);
}

int stopSignal() { return arrived; }

int stopSignalDescriptor() { return wakeRead; }

XStr signalName(int signal) {
  // sigabbrev_np gives "TERM" for SIGTERM, hence the added "SIG"; a number it does not know, e.g.
  // 99, is written as "99".
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation ? XStr("SIG") + abbreviation : XStr::format("%d", signal);
}

}  // namespace brenmarrow
