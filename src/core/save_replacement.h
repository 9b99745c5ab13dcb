// The new content of a save that is rewritten as a whole (a compressed
// save, a restored copy): written beside the save into an unnamed file
// (O_TMPFILE; a hidden short-named file where the file system has none),
// given the save's owner, group and mode, and linked in and renamed over the
// save only at the end. A kill at any moment before leaves nothing behind
// with O_TMPFILE, and the save is either the old one or the new one.
#pragma once

#include <sys/stat.h>

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class SaveReplacement {
 public:
  // Opens the unnamed file in the folder of target. ok() false with
  // error() set on failure.
  explicit SaveReplacement(const XStr& target);
  ~SaveReplacement();
  SaveReplacement(const SaveReplacement&) = delete;
  SaveReplacement& operator=(const SaveReplacement&) = delete;

  bool ok() const { return fd >= 0 && why.empty(); }
  int descriptor() const { return fd; }
  const XStr& error() const { return why; }

  // Gives the new file the owner, group and mode of old (refused when the
  // owner cannot be kept), flushes it and puts it in place of target. On
  // failure error() says why and target is as it was. The stamp of the new
  // file is in placed().
  bool commit(const struct stat& old);
  const struct stat& placed() const { return placedStat; }

 private:
  bool linkUnderTemporaryName(XStr& name);

  XStr target;
  XStr folder;
  XStr namedTemp;  // the fallback's name, while it exists
  int fd = -1;
  bool unnamed = false;
  XStr why;
  struct stat placedStat {};
};

// Why a save cannot be rewritten as a whole keeping what it is (more than
// one hard link, a symbolic link, an owner the program cannot give it
// back to), or empty.
XStr whyNotReplaceable(const XStr& target, const struct stat& old);

}  // namespace brenmarrow
