// Checked on every pass of the event loop: one poll with no wait.
#include "ui/outside_end.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "core/stop_signals.h"

namespace brenmarrow {

namespace {

bool terminalGone() {
  pollfd terminal{STDIN_FILENO, POLLIN, 0};
  if (poll(&terminal, 1, 0) <= 0) return false;
  return (terminal.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

int outsideEndStatus() {
  if (const int signal = stopSignal()) return 128 + signal;
  if (terminalGone()) return 128 + SIGHUP;
  return 0;
}

}  // namespace brenmarrow
