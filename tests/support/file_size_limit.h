// A file size limit that stands in for a full disk: writes past it fail
// with EFBIG instead of stopping the process (SIGXFSZ is ignored meanwhile).
// The old limit and signal action come back when the object goes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace brenmarrow::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = bytes;
    active = setrlimit(RLIMIT_FSIZE, &tight) == 0;
  }
  ~FileSizeLimit() { lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set; the test then proves nothing.
  bool ok() const { return active; }
  void lift() {
    if (!active) return;
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    active = false;
  }

 private:
  rlimit old{};
  void (*oldHandler)(int);
  bool active = false;
};

}  // namespace brenmarrow::test
