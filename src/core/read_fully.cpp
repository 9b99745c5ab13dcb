// Positioned reads that carry on after a short read.
#include "core/read_fully.h"

#include <unistd.h>

#include <cerrno>

namespace brenmarrow {

int64_t readFully(int fd, void* dst, int64_t count, int64_t offset) {
  if (fd < 0) return 0;
  uint8_t* to = static_cast<uint8_t*>(dst);
  int64_t done = 0;
  while (done < count) {
    ssize_t got = ::pread(fd, to + done, count - done, offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  return done;
}

}  // namespace brenmarrow
