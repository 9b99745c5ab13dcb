// The unnamed temporary file, the keeping of owner and mode, and the link
// and rename that put a rewritten save in place.
#include "core/save_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/support/atomic_file.h"

namespace brenmarrow {

namespace {

XStr folderOf(const XStr& path) {
  const std::string p = path.c_str();
  const size_t slash = p.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return XStr(p.substr(0, slash).c_str());
}

// A short name, so that the temporary name fits even beside a save whose
// own name is near the file system's limit.
XStr temporaryName(const XStr& folder) {
  static std::mt19937 random(std::random_device{}());
  char tail[16];
  std::snprintf(tail, sizeof tail, "/.bm-%08x", static_cast<unsigned>(random()));
  return XStr((std::string(folder.c_str()) + tail).c_str());
}

void syncFolder(const XStr& folder) {
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

XStr whyNotReplaceable(const XStr& target, const struct stat& old) {
  if (isSymlink(target)) return "it is a symbolic link, which is not written through";
  if (old.st_nlink > 1)
    return XStr::format("it has %ld hard links, which a rewrite would part; nothing is rewritten",
                        static_cast<long>(old.st_nlink));
  const uid_t me = ::geteuid();
  if (me != 0 && old.st_uid != me)
    return XStr::format("it belongs to user %ld, and only its owner or root can rewrite it keeping the owner",
                        static_cast<long>(old.st_uid));
  return XStr();
}

SaveReplacement::SaveReplacement(const XStr& path) : target(path), folder(folderOf(path)) {
#ifdef O_TMPFILE
  fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  unnamed = fd >= 0;
#endif
  if (fd >= 0) return;
  // No unnamed files here: a hidden short name, removed at once on failure.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    namedTemp = temporaryName(folder);
    fd = ::open(namedTemp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    namedTemp = XStr();
  }
}

SaveReplacement::~SaveReplacement() {
  if (fd >= 0) ::close(fd);
  if (!namedTemp.empty()) ::unlink(namedTemp.c_str());
}

bool SaveReplacement::linkUnderTemporaryName(XStr& name) {
  if (!unnamed) {
    name = namedTemp;
    return true;
  }
  const XStr self = XStr::format("/proc/self/fd/%d", fd);
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = temporaryName(folder);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  why = std::strerror(errno);
  return false;
}

bool SaveReplacement::commit(const struct stat& old) {
  if (!ok()) return false;
  const XStr refused = whyNotReplaceable(target, old);
  if (!refused.empty()) {
    why = refused;
    return false;
  }
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    why = XStr::format("its owner and group cannot be kept (%s)", std::strerror(errno));
    return false;
  }
  // After the owner: a change of owner clears the set-id bits.
  if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fsync(fd) != 0 || ::fstat(fd, &placedStat) != 0) {
    why = std::strerror(errno);
    return false;
  }
  XStr linked;
  if (!linkUnderTemporaryName(linked)) return false;
  if (::rename(linked.c_str(), target.c_str()) != 0) {
    why = std::strerror(errno);
    ::unlink(linked.c_str());
    return false;
  }
  namedTemp = XStr();
  syncFolder(folder);
  ::fstat(fd, &placedStat);  // the rename may have changed the change time only
  return true;
}

}  // namespace brenmarrow
