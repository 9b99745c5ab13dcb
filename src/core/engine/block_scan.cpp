/*
 * Reads one or two files in blocks of at most scanBlockSize positions, both buffers filled from
 * the same file offset at each call to next.
 */
#include "core/engine/block_scan.h"

#include "core/engine/offset_sink.h"
#include "core/read_fully.h"

namespace brenmarrow {

BlockScan::BlockScan(int fd1, int fd2, int64_t start, int64_t end, int32_t valueLength, int padding)
    : fds{fd1, fd2}, rangeStart(start), rangeEnd(end), n(valueLength), at(start) {
  // Zeroed, so the padding is never read uninitialised.
  for (int i = 0; i < 2; ++i)
    if (fds[i] >= 0) buffers[i].reset(new uint8_t[scanBlockSize + n - 1 + padding]());
}

bool BlockScan::next() {
  // Moves past the block the previous call read; count is zero before the first call.
  at += count;
  count = 0;
  if (ended || at >= rangeEnd) return false;
  int64_t positions = rangeEnd - at < scanBlockSize ? rangeEnd - at : scanBlockSize;
  int64_t want = positions + n - 1;
  for (int i = 0; i < 2; ++i) {
    if (fds[i] < 0) continue;
    int64_t got = readFully(fds[i], buffers[i].get(), want, at);
    if (got < want) {
      ended = true;  // a file shrank since it was opened
      // Only positions whose whole value was read are kept: with n = 4 and 10 bytes read, 7
      // positions remain.
      if (got - n + 1 < positions) positions = got - n + 1;
    }
  }
  if (positions <= 0) return false;
  count = positions;
  return true;
}

}  // namespace brenmarrow
