// The temporary file, the flush and the rename of a whole-file replacement.
#include "core/support/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace brenmarrow {

bool isSymlink(const XStr& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

namespace {

// The umask can only be read by setting it, so it is set to 0 and put back at once; with umask 022
// a new file gets 0644.
mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// mkostemp replaces the XXXXXX and creates the file exclusively. The file sits beside the target,
// so the rename in commit stays on one file system.
AtomicFile::AtomicFile(const XStr& target) : path(target) {
  if (isSymlink(path)) {
    why = XStr::format("\"%s\" is a symbolic link, which is not written through", path);
    return;
  }
  std::string pattern = std::string(path.c_str()) + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    fail(errno);
    return;
  }
  tempPath = XStr(name.data());
}

AtomicFile::~AtomicFile() { discard(); }

// Keeps the first error only; later failures do not replace why.
void AtomicFile::fail(int err) {
  if (why.empty()) why = XStr(std::strerror(err));
}

// Loops over short writes and retries a write interrupted by a signal.
bool AtomicFile::write(const void* bytes, int64_t count) {
  if (!ok()) return false;
  const char* p = static_cast<const char*>(bytes);
  while (count > 0) {
    ssize_t n = ::write(fd, p, static_cast<size_t>(count));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
      return false;
    }
    p += n;
    count -= n;
  }
  return true;
}

bool AtomicFile::commit(Safety safety) {
  if (!ok()) {
    discard();
    return false;
  }
  struct stat old;
  // Takes all permission bits of the existing target, setuid and sticky included; setMode
  // overrides both sources.
  mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
  if (forcedMode >= 0) mode = static_cast<mode_t>(forcedMode);
  // The comma form records the error and yields false. Steps run in order (mode, flush when
  // Durable, close, rename), and the first failure skips the rest.
  bool done = ::fchmod(fd, mode) == 0 || (fail(errno), false);
  if (safety == Safety::Durable) done = done && (::fsync(fd) == 0 || (fail(errno), false));
  done = done && (::close(fd) == 0 || (fail(errno), false));
  // Cleared even when close failed, so discard does not close the descriptor again.
  fd = -1;
  // rename replaces a link that appeared meanwhile; it never writes through it.
  done = done && (::rename(tempPath.c_str(), path.c_str()) == 0 || (fail(errno), false));
  if (!done) {
    discard();
    return false;
  }
  // Cleared after the rename, so discard and the destructor have nothing left to unlink.
  tempPath = XStr();
  return true;
}

void AtomicFile::discard() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  if (!tempPath.empty()) ::unlink(tempPath.c_str());
  tempPath = XStr();
}

}  // namespace brenmarrow
