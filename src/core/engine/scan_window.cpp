// Windows of a file read around the offsets of a narrowing scan.
#include "core/engine/scan_window.h"

#include <cstring>

#include "core/read_fully.h"

namespace brenmarrow {

ScanWindow::ScanWindow(int file, int64_t length, int32_t valueLength, int padding)
    : fd(file), fileLen(length), n(valueLength), buffer(new uint8_t[largestWindow + valueLength + padding]()) {}

const uint8_t* ScanWindow::moveTo(int64_t p, int64_t count) {
  if (p < 0 || p + count + n - 1 > fileLen) return nullptr;
  bool near = used > 0 && p < start + used + windowSize;
  windowSize = near ? (windowSize * 2 < largestWindow ? windowSize * 2 : largestWindow) : smallestWindow;
  if (windowSize < count) windowSize = count;
  int64_t want = windowSize + n - 1;
  if (want > fileLen - p) want = fileLen - p;
  // Bytes of the old window that the new one starts with are moved, not
  // read again: a walk over a dense list moves on by less than a window.
  int64_t kept = p >= start && p < start + used ? start + used - p : 0;
  if (kept > want) kept = want;
  if (kept > 0) std::memmove(buffer.get(), buffer.get() + (p - start), static_cast<size_t>(kept));
  start = p;
  used = kept + readFully(fd, buffer.get() + kept, want - kept, p + kept);
  if (p + count + n - 1 > start + used) return nullptr;  // the file shrank since it was opened
  return buffer.get() + (p - start);
}

}  // namespace brenmarrow
