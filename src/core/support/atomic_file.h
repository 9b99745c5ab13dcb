// Replacing a file as a whole: the new contents go to a temporary file in
// the same folder, which is flushed and then renamed over the old one, so a
// reader (or a crash, a full disk, a kill) sees either the old file or the
// new one, never a mixture or a half-written file.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class AtomicFile {
 public:
  // Creates the temporary file beside target. A target that is a symbolic
  // link is refused (see error()): the program never writes through a link
  // it did not make. On failure ok() is false and error() says why.
  explicit AtomicFile(const XStr& target);
  // Removes the temporary file unless commit() succeeded.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool ok() const { return fd >= 0 && why.empty(); }
  // Appends bytes; false (and error() set) when the write failed.
  bool write(const void* bytes, int64_t count);
  // The temporary file's descriptor, for writers that place bytes
  // themselves (pwrite); -1 after a failure.
  int descriptor() const { return fd; }
  // What a commit guards against. Durable: also a power cut or a crash of
  // the system, by flushing the temporary file to the disk before the
  // rename (the wait for the disk grows with the file). KillSafe: the end
  // of the program at any moment, kill -9 included, without that wait: what
  // was written is the kernel's once write returns, so the rename still
  // shows the old file or the whole new one to every reader; only a power
  // cut may then leave the new file short. For files the program can make
  // again, such as the results of a pass.
  enum class Safety { Durable, KillSafe };
  // Flushes the temporary file to the disk (Durable), gives it the old
  // file's mode (or 0666 less the umask for a new one) and renames it over
  // the target. False with error() set when any step failed; the target is
  // then as it was and the temporary file is gone.
  bool commit(Safety safety = Safety::Durable);
  // Drops the temporary file; the target stays as it was.
  void discard();
  // The mode commit gives the new file, in place of the old file's or the
  // umask's (private files of the program: 0600).
  void setMode(unsigned mode) { forcedMode = static_cast<int>(mode); }

  // Why the last step failed, e.g. "No space left on device".
  const XStr& error() const { return why; }
  const XStr& target() const { return path; }

 private:
  void fail(int err);

  XStr path;
  XStr tempPath;
  int fd = -1;
  int forcedMode = -1;
  XStr why;
};

// True when path names a symbolic link (whatever it points to).
bool isSymlink(const XStr& path);

}  // namespace brenmarrow
