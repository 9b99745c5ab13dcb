// The bytes of a file at scattered ascending offsets, read in windows so
// that a walk over a list of offsets costs one read per window, not one per
// offset.
#pragma once

#include <cstdint>
#include <memory>

namespace brenmarrow {

class ScanWindow {
 public:
  // Values of valueLength bytes from the file open on fd.
  ScanWindow(int fd, int64_t fileLen, int32_t valueLength);

  // The value's bytes at p, or null when they do not all lie in the file.
  const uint8_t* at(int64_t p);

 private:
  // Windows grow while the offsets lie close together and shrink again
  // when they jump far, so that a dense list reads the file in large
  // blocks and a sparse one reads little of it.
  static constexpr int64_t smallestWindow = 64 * 1024;
  static constexpr int64_t largestWindow = 1024 * 1024;

  int fd;
  int64_t fileLen;
  int32_t n;
  std::unique_ptr<uint8_t[]> buffer;
  int64_t start = 0;
  int64_t used = 0;
  int64_t windowSize = smallestWindow;
};

}  // namespace brenmarrow
