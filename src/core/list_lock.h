// The advisory lock that lets the passes of several instances sharing a
// program directory take turns with the offset lists: a flock on a lock
// file beside them, held from the start of a pass to its end.
#pragma once

#include "core/support/xstr.h"

namespace brenmarrow {

class ListLock {
 public:
  explicit ListLock(const XStr& lockPath) : path(lockPath) {}
  ~ListLock() { release(); }
  ListLock(const ListLock&) = delete;
  ListLock& operator=(const ListLock&) = delete;

  enum class Outcome { Acquired, Busy, Failed };
  // Takes the lock without waiting: Busy when another holder has it, Failed
  // (error() says why) when the lock file cannot be opened.
  Outcome tryAcquire();
  // Takes the lock, waiting up to timeoutMs for another holder; Busy when
  // the time ran out.
  Outcome acquire(int timeoutMs);
  void release();
  bool held() const { return fd >= 0; }

  const XStr& error() const { return why; }
  const XStr& lockPath() const { return path; }

 private:
  XStr path;
  int fd = -1;
  XStr why;
};

}  // namespace brenmarrow
