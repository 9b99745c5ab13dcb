#include "ui/pass_meter.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr char escapeByte = '\x1b';
// Terminals write a key's whole sequence at once; a few milliseconds tell a
// lone Esc from a sequence cut between two reads.
constexpr int sequenceRestMs = 5;

}  // namespace

PassMeter::Due PassMeter::report(const PassProgress& progress, Clock::time_point now) {
  if (!active || progress.total != lastTotal || progress.done < lastDone) {
    active = true;
    started = now;
    lastKeys = now - keysEvery;
    lastDraw = now;
  }
  lastDone = progress.done;
  lastTotal = progress.total;
  Due due;
  if (now - lastKeys >= keysEvery) {
    due.keys = true;
    lastKeys = now;
  }
  if (!visible ? now - started >= showAfter : now - lastDraw >= redrawEvery) {
    visible = true;
    due.draw = true;
    lastDraw = now;
  }
  return due;
}

void PassMeter::end() {
  active = false;
  visible = false;
  lastDone = 0;
  lastTotal = 0;
}

int percentDone(const PassProgress& progress) {
  if (progress.total <= 0 || progress.done >= progress.total) return 100;
  if (progress.done <= 0) return 0;
  // done < total here, so the quotient stays below 100; dividing first
  // keeps ranges near the 64-bit limit from overflowing.
  const int64_t hundredth = progress.total / 100;
  if (hundredth > 0) return static_cast<int>(std::min<int64_t>(99, progress.done / hundredth));
  return static_cast<int>(progress.done * 100 / progress.total);
}

XStr progressText(const PassProgress& progress) {
  const XStr percent = XStr::format("%d%%", percentDone(progress));
  return XStr::format(lngText(txt::progressLine), percent.c_str(), static_cast<long>(progress.found));
}

bool endsWithLoneEscape(const char* bytes, std::size_t count) { return count > 0 && bytes[count - 1] == escapeByte; }

TypedKeys dropTypedKeys(int fd) {
  std::string got;
  char buf[512];
  int waitMs = 0;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    if (p.revents & (POLLERR | POLLNVAL)) return TypedKeys::terminalGone;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) return TypedKeys::terminalGone;
    got.append(buf, static_cast<std::size_t>(n));
    // Only the tail matters; keep it short however much was typed.
    if (got.size() > 64) got.erase(0, got.size() - 64);
    waitMs = endsWithLoneEscape(got.data(), got.size()) ? sequenceRestMs : 0;
  }
  if (got.empty()) return TypedKeys::none;
  return endsWithLoneEscape(got.data(), got.size()) ? TypedKeys::escape : TypedKeys::others;
}

}  // namespace brenmarrow
