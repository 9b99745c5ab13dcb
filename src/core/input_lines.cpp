// Line reading that waits on the input and on the stop signals together.
#include "core/input_lines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "core/stop_signals.h"

namespace brenmarrow {

bool InputLines::next(std::string& line) {
  for (;;) {
    if (stopSignal() != 0) return false;
    const size_t feed = pending.find('\n');
    if (feed != std::string::npos) {
      line.assign(pending, 0, feed);
      pending.erase(0, feed + 1);
      return true;
    }
    if (ended) {
      if (pending.empty()) return false;
      line.swap(pending);
      pending.clear();
      return true;
    }
    if (!fill()) ended = true;
  }
}

// Waits until the input has bytes or a stop signal arrived; false at the
// end of the input or on an error.
bool InputLines::fill() {
  pollfd waits[2] = {{fd, POLLIN, 0}, {stopSignalDescriptor(), POLLIN, 0}};
  const nfds_t count = waits[1].fd >= 0 ? 2 : 1;
  if (poll(waits, count, -1) < 0) return errno == EINTR;
  if (count == 2 && (waits[1].revents & POLLIN)) return true;  // next() sees the signal
  char buffer[65536];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  if (got == 0) return false;
  pending.append(buffer, static_cast<size_t>(got));
  return true;
}

}  // namespace brenmarrow
