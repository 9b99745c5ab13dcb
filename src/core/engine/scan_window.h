// The bytes of a file at scattered ascending offsets, read in windows so
// that a walk over a list of offsets costs one read per window, not one per
// offset.
#pragma once

#include <cstdint>
#include <memory>

namespace brenmarrow {

class ScanWindow {
 public:
  // Windows grow while the offsets lie close together and shrink again
  // when they jump far, so that a dense list reads the file in large
  // blocks, merged with the list in its order, and a sparse one reads
  // little of it. The largest window still fits the core's own cache,
  // where the offsets then find their bytes just after the read has put
  // them there.
  // A window after a far jump is one page: a sparse list reads little
  // more than the pages its offsets lie on.
  static constexpr int64_t smallestWindow = 4 * 1024;
  static constexpr int64_t largestWindow = 256 * 1024;

  // Values of valueLength bytes from the file open on fd; every window
  // stays readable padding bytes past its last value.
  ScanWindow(int fd, int64_t fileLen, int32_t valueLength, int padding = 0);

  // The value's bytes at p, or null when they do not all lie in the file.
  const uint8_t* at(int64_t p) {
    if (p >= start && p + n <= start + used) return buffer.get() + (p - start);
    return moveTo(p, 1);
  }

  // The bytes of the values at positions [p, p + count), count at most
  // largestWindow, or null when they do not all lie in the file.
  const uint8_t* values(int64_t p, int64_t count) {
    if (p >= start && p + count + n - 1 <= start + used) return buffer.get() + (p - start);
    return moveTo(p, count);
  }

 private:
  // Reads the window that starts at p and holds at least count values.
  const uint8_t* moveTo(int64_t p, int64_t count);

  int fd;
  int64_t fileLen;
  int64_t n;  // 64-bit, so that stores of 32-bit offsets cannot alias it
  std::unique_ptr<uint8_t[]> buffer;
  int64_t start = 0;
  int64_t used = 0;
  int64_t windowSize = smallestWindow;
};

}  // namespace brenmarrow
