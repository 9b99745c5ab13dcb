// Writes every byte or fails: what both limit programs need to write their
// offset lists the way the program does.
#pragma once

#include <unistd.h>

#include <cstddef>

inline bool writeAll(int fd, const void* data, size_t count) {
  const char* p = static_cast<const char*>(data);
  while (count > 0) {
    ssize_t done = write(fd, p, count);
    if (done <= 0) return false;
    p += done;
    count -= size_t(done);
  }
  return true;
}
