// The walk of a full scan over one or two files: consecutive blocks of
// positions, each read with the bytes its last value reaches into the next.
#pragma once

#include <cstdint>
#include <memory>

namespace brenmarrow {

class BlockScan {
 public:
  // Positions [start, end) of the files open on fd1 and fd2 (-1 for a scan
  // of one file), for values of valueLength bytes. Each block's buffer
  // stays readable padding bytes past its last value.
  BlockScan(int fd1, int fd2, int64_t start, int64_t end, int32_t valueLength, int padding);

  // Reads the next block; false when the range is done or a file has no
  // more bytes (it shrank since it was opened).
  bool next();

  int64_t blockStart() const { return at; }
  int64_t positions() const { return count; }
  const uint8_t* first() const { return buffers[0].get(); }
  const uint8_t* second() const { return buffers[1].get(); }
  // Offsets of the range that the blocks read so far have covered.
  int64_t covered() const { return at + count - rangeStart; }

 private:
  int fds[2];
  int64_t rangeStart;
  int64_t rangeEnd;
  int32_t n;
  std::unique_ptr<uint8_t[]> buffers[2];
  int64_t at;          // file position of the current block
  int64_t count = 0;   // positions of the current block
  bool ended = false;  // a file came to its end early
};

}  // namespace brenmarrow
