// The sparse-aware copy loop.
#include "core/support/data_copy.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "core/read_fully.h"

namespace brenmarrow {

namespace {

// Slice size of 1 MiB; the buffer holds one slice, and goOn is asked before each slice is read.
constexpr int64_t chunk = 1024 * 1024;

// Retries until all count bytes are written at offset at; EINTR restarts the write, and a
// zero-byte write is reported as ENOSPC so the caller's strerror has a reason.
bool writeAllAt(int fd, const uint8_t* bytes, int64_t count, int64_t at) {
  while (count > 0) {
    ssize_t put = ::pwrite(fd, bytes, static_cast<size_t>(count), at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      return false;
    }
    bytes += put;
    count -= put;
    at += put;
  }
  return true;
}

// The next region holding data at or after pos: [start, end). False when
// none is left before length.
bool nextData(int fd, int64_t pos, int64_t length, int64_t& start, int64_t& end) {
  off_t data = ::lseek(fd, pos, SEEK_DATA);
  if (data < 0) {
    if (errno == ENXIO) return false;  // only a hole up to the end
    start = pos;  // the file system cannot tell: everything is data
    end = length;
    return pos < length;
  }
  // A data region that starts at or past length lies outside the copy, so it counts as none.
  if (data >= length) return false;
  off_t hole = ::lseek(fd, data, SEEK_HOLE);
  start = data;
  // A failed SEEK_HOLE, or a hole past length, clips the region to length.
  end = hole < 0 || hole > length ? length : hole;
  return true;
}

}  // namespace

// Holes in from are never written to to; the final ftruncate sets to's length. For example, with
// length 10 MiB and data only in [4 MiB, 5 MiB), one 1 MiB slice is read and written at 4 MiB,
// then to is truncated to 10 MiB.
CopyOutcome copyData(int from, int to, int64_t length, const CopyProgress& goOn, XStr& why) {
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[chunk]);
  int64_t pos = 0;
  int64_t start = 0;
  int64_t end = 0;
  while (pos < length && nextData(from, pos, length, start, end)) {
    for (pos = start; pos < end;) {
      if (goOn && !goOn(pos)) return CopyOutcome::Stopped;
      const int64_t want = end - pos < chunk ? end - pos : chunk;
      const int64_t got = readFully(from, buffer.get(), want, pos);
      // A non-negative short count means the source shrank during the copy.
      if (got != want) {
        why = got < 0 ? std::strerror(errno) : "the file became shorter while it was copied";
        return CopyOutcome::Failed;
      }
      if (!writeAllAt(to, buffer.get(), got, pos)) {
        why = std::strerror(errno);
        return CopyOutcome::Failed;
      }
      pos += got;
    }
  }
  // Reports completion and gives one last chance to stop before the length is set.
  if (goOn && !goOn(length)) return CopyOutcome::Stopped;
  if (::ftruncate(to, length) != 0) {
    why = std::strerror(errno);
    return CopyOutcome::Failed;
  }
  return CopyOutcome::Copied;
}

}  // namespace brenmarrow
