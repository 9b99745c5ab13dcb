// The backups of saves, kept in the folder backups/ of the program's state
// folder (never beside the save): one folder per save, named after its full
// path, holding whole copies of the versions of the save that a put or a
// restore was about to change, and the journal of the puts that undo reads,
// so that undo works in a later run too. Folders are 0700, files 0600, and
// a sparse save gives a sparse copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hex_file.h"
#include "core/support/data_copy.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// One copy of a save: number 1 is the oldest kept.
struct BackupCopy {
  int number = 0;
  int64_t madeAt = 0;   // seconds since 1970
  int64_t size = 0;     // bytes of the save copied
  DiskStamp version;    // the save on disk that was copied
  bool first = false;   // the save as the program first met it: never removed to make room
  XStr run;             // the run that made it: its start time and process number
  XStr file;            // the copy's path
};

// One put as it can be undone: the bytes it replaced and the ones it wrote.
struct UndoablePut {
  int32_t offset = 0;
  std::vector<uint8_t> before;
  std::vector<uint8_t> after;
};

// The puts into one save not yet undone, and the save on disk as the last
// put or undo left it: undo is refused once it differs.
struct PutJournal {
  DiskStamp stamp;
  std::vector<UndoablePut> puts;
};

class SaveBackups {
 public:
  // stateFolder ends in '/'.
  explicit SaveBackups(const XStr& stateFolder);

  // The copies of the save at path (its full path), oldest first.
  std::vector<BackupCopy> copies(const XStr& path) const;
  // A copy of exactly this version (device, inode, size, time) exists.
  bool hasVersion(const XStr& path, const DiskStamp& version) const;
  // Copies the bytes of descriptor (the save at path, which is version)
  // into a new copy, unless one of this version exists. Copied also then;
  // made tells the new copy's path, empty when none was needed.
  CopyOutcome keep(const XStr& path, int descriptor, const DiskStamp& version, const CopyProgress& goOn, XStr& made,
                   XStr& why);
  // Removes the oldest copies of every save beyond limit bytes of disk in
  // all, never a save's first copy nor the copy just made (justMade), which
  // guards the write under way. Returns how many went.
  int trim(int64_t limit, const XStr& justMade);

  PutJournal journal(const XStr& path) const;
  // False with why set when it could not be written.
  bool saveJournal(const XStr& path, const PutJournal& journal, XStr& why);

  // The text that names this run in the list of copies.
  static const XStr& thisRun();
  const XStr& folder() const { return root; }

 private:
  // The folder of the save at path; create makes it (and backups/).
  XStr folderFor(const XStr& path, bool create) const;
  bool writeCopies(const XStr& saveFolder, const std::vector<BackupCopy>& list, XStr& why) const;
  std::vector<BackupCopy> readCopies(const XStr& saveFolder) const;

  XStr root;  // ends in '/'
};

// The full path of name (symbolic links resolved), so that two names of one
// file share its backups and journal; name itself when it cannot be resolved.
XStr fullPathOf(const XStr& name);

}  // namespace brenmarrow
