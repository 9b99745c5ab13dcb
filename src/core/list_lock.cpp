// The lock file is never written: it exists only to carry the flock. It is
// opened without following a link, so a link placed there creates nothing.
#include "core/list_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace brenmarrow {

namespace {

int openLockFile(const XStr& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // A lock file made by another user may be read-only to us; flock needs no write access.
  if (fd < 0 && errno == EACCES) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) errno = EACCES;  // why the lock file could not be made, not that it is missing
  }
  return fd;
}

void sleepMs(int ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

}  // namespace

ListLock::Outcome ListLock::tryAcquire() {
  if (fd >= 0) return Outcome::Acquired;
  int f = openLockFile(path);
  if (f < 0) {
    why = XStr(std::strerror(errno));
    return Outcome::Failed;
  }
  while (::flock(f, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    ::close(f);
    if (err == EWOULDBLOCK) return Outcome::Busy;
    why = XStr(std::strerror(err));
    return Outcome::Failed;
  }
  fd = f;
  return Outcome::Acquired;
}

ListLock::Outcome ListLock::acquire(int timeoutMs) {
  constexpr int pollMs = 20;
  for (int waited = 0;; waited += pollMs) {
    Outcome o = tryAcquire();
    if (o != Outcome::Busy || waited >= timeoutMs) return o;
    sleepMs(pollMs);
  }
}

void ListLock::release() {
  if (fd < 0) return;
  ::close(fd);  // closing the only descriptor drops the flock
  fd = -1;
}

}  // namespace brenmarrow
