// Moving the offset lists and their info files, each step repeatable.
#include "core/list_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/snapshot_store.h"
#include "core/support/atomic_file.h"

namespace brenmarrow {

namespace {

// What completing a move does with the current list. Every pass now keeps
// it; a move that an older version began may still say "replaced".
const char* const followUpNarrowed = "narrowed";  // the current list becomes the previous one
const char* const followUpReplaced = "replaced";  // the previous list is emptied

// The name beside a list with another ending: "offsets.bnm" -> "offsets.inf".
XStr besideList(const XStr& listPath, const char* ending) {
  std::string p = listPath.c_str();
  const std::string listEnding = ".bnm";
  if (p.size() > listEnding.size() && p.compare(p.size() - listEnding.size(), listEnding.size(), listEnding) == 0)
    p.erase(p.size() - listEnding.size());
  return XStr((p + ending).c_str());
}

// Also true for a link, whatever it points to.
bool exists(const XStr& path) {
  ListIdentity id;
  return identityOfPath(path, id);
}

bool sameFile(const XStr& a, const XStr& b) {
  ListIdentity ia, ib;
  return identityOfPath(a, ia) && identityOfPath(b, ib) && ia.device == ib.device && ia.inode == ib.inode;
}

bool failWith(XStr& why) {
  why = XStr(std::strerror(errno));
  return false;
}

bool renameOver(const XStr& from, const XStr& to, XStr& why) {
  return ::rename(from.c_str(), to.c_str()) == 0 || failWith(why);
}

bool removeIfThere(const XStr& path, XStr& why) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT || failWith(why);
}

// Puts the file at from under the name to, atomically for every reader.
// Renaming over an existing file makes some filesystems (ext4) write the
// new file back to the disk inside the call, a wait that grows with the
// file; exchanging the two names and then removing the old file under the
// freed name costs no such wait. Where the filesystem refuses the exchange
// (or to is missing) a plain rename does the move.
bool replaceByExchange(const XStr& from, const XStr& to, XStr& why) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
    return removeIfThere(from, why);
  return renameOver(from, to, why);
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ListFiles::ListFiles(const XStr& currentList, const XStr& previousList)
    : currentPath(currentList),
      previousPath(previousList),
      currentInfoPath(besideList(currentList, ".inf")),
      previousInfoPath(besideList(previousList, ".inf")),
      pendingListPath(currentList + ".new"),
      pendingInfoPath(besideList(currentList, ".inf") + ".new"),
      lockPath(besideList(currentList, ".lck")) {}

ListFiles::MoveOutcome ListFiles::putInPlace(AtomicFile& list, const ListInfo& info, XStr& why) {
  ListInfoRecord pending;
  pending.info = info;
  pending.followUp = followUpNarrowed;
  if (!identityOfDescriptor(list.descriptor(), pending.list)) {
    failWith(why);
    return NotMoved;
  }
  // The list replaced must stand under the current list's name until the
  // move, so that a broken-off move finds it there.
  if (!exists(currentPath)) {
    int fd = ::open(currentPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      failWith(why);
      return NotMoved;
    }
    ::close(fd);
  }
  // Lists are results a pass can make again: they are kept safe from the
  // program's end at any moment, not flushed to the disk, which for a long
  // list would take longer than the scan that made it.
  if (!list.commit(AtomicFile::Safety::KillSafe)) {
    why = list.error();
    return NotMoved;
  }
  if (!writeListInfo(pendingInfoPath, pending, why)) {
    ::unlink(pendingListPath.c_str());
    return NotMoved;
  }
  // From here on the pass counts as done: a failure below leaves the move
  // for the next recover to complete.
  return completeMove(pending, why) ? Moved : MoveUnfinished;
}

bool ListFiles::completeMove(const ListInfoRecord& pending, XStr& why) {
  ListIdentity underPendingName;
  if (identityOfPath(pendingListPath, underPendingName)) {
    if (underPendingName == pending.list) {
      bool previousDone = pending.followUp == followUpNarrowed ? keepCurrentAsPrevious(why) : emptyPrevious(why);
      if (!previousDone || !replaceByExchange(pendingListPath, currentPath, why)) return false;
    } else if (!removeIfThere(pendingListPath, why)) {  // exchanged: the name holds the replaced list
      return false;
    }
  }
  // The pending info describes the new list by its identity, which the
  // list keeps through the rename; its follow-up line is read only under
  // the pending name.
  return renameOver(pendingInfoPath, currentInfoPath, why);
}

bool ListFiles::keepCurrentAsPrevious(XStr& why) {
  // Done already when the previous list is the current file (linked) or the
  // current name is free (moved).
  if (!exists(currentPath) || sameFile(currentPath, previousPath)) return true;
  ListInfoRecord kept, own;
  if (!identityOfPath(currentPath, kept.list)) return failWith(why);
  kept.info = currentInfo();
  // An empty list that no pass made (a first run's) is nothing to go back to.
  bool madeByAPass = readListInfo(currentInfoPath, own) && own.list == kept.list;
  if (kept.list.bytes > 0 || madeByAPass) {
    if (!writeListInfo(previousInfoPath, kept, why)) return false;
  } else if (!removeIfThere(previousInfoPath, why)) {
    return false;
  }
  // A second name for the current list, renamed over the previous one: the
  // current name keeps its list until the new one replaces it.
  XStr link = previousPath + ".tmp-link";
  ::unlink(link.c_str());
  if (::link(currentPath.c_str(), link.c_str()) == 0) return renameOver(link, previousPath, why);
  return renameOver(currentPath, previousPath, why);
}

bool ListFiles::emptyPrevious(XStr& why) {
  if (!removeIfThere(previousInfoPath, why) || !removeIfThere(previousPath, why)) return false;
  int fd = ::open(previousPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return failWith(why);
  ::close(fd);
  return true;
}

void ListFiles::recover() {
  ListInfoRecord pending;
  XStr why;
  if (readListInfo(pendingInfoPath, pending) && !pending.followUp.empty()) {
    completeMove(pending, why);
  } else {
    ::unlink(pendingInfoPath.c_str());
    ::unlink(pendingListPath.c_str());
  }
  uncrossInfos();
  removeStaleTemporaries();
}

void ListFiles::uncrossInfos() {
  ListInfoRecord cur, prev;
  ListIdentity curList, prevList;
  bool haveCur = readListInfo(currentInfoPath, cur), havePrev = readListInfo(previousInfoPath, prev);
  identityOfPath(currentPath, curList);
  identityOfPath(previousPath, prevList);
  bool curFits = haveCur && cur.list == curList, prevFits = havePrev && prev.list == prevList;
  bool curBelongsThere = haveCur && cur.list == prevList, prevBelongsHere = havePrev && prev.list == curList;
  if ((curFits || prevFits) || !(curBelongsThere || prevBelongsHere)) return;
  if (haveCur && havePrev) {
    ::renameat2(AT_FDCWD, currentInfoPath.c_str(), AT_FDCWD, previousInfoPath.c_str(), RENAME_EXCHANGE);
  } else if (haveCur) {
    ::rename(currentInfoPath.c_str(), previousInfoPath.c_str());
  } else {
    ::rename(previousInfoPath.c_str(), currentInfoPath.c_str());
  }
}

void ListFiles::removeStaleTemporaries() {
  const XStr* owners[] = {&currentPath,     &previousPath,    &currentInfoPath,
                          &previousInfoPath, &pendingListPath, &pendingInfoPath};
  std::string folder = folderOf(currentPath.c_str());
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    // The snapshot of a pass that never finished (written under the lock too).
    if (name.compare(0, std::strlen(snapshotPendingName), snapshotPendingName) == 0) {
      ::unlink((folder + name).c_str());
      continue;
    }
    for (const XStr* owner : owners) {
      std::string prefix = nameOf(owner->c_str()) + ".tmp-";
      if (folderOf(owner->c_str()) == folder && name.compare(0, prefix.size(), prefix) == 0) {
        ::unlink((folder + name).c_str());
        break;
      }
    }
  }
  ::closedir(dir);
}

bool ListFiles::swap(XStr& why) {
  if (::renameat2(AT_FDCWD, currentPath.c_str(), AT_FDCWD, previousPath.c_str(), RENAME_EXCHANGE) != 0)
    return failWith(why);
  bool haveCur = exists(currentInfoPath), havePrev = exists(previousInfoPath);
  int done = 0;
  if (haveCur && havePrev)
    done = ::renameat2(AT_FDCWD, currentInfoPath.c_str(), AT_FDCWD, previousInfoPath.c_str(), RENAME_EXCHANGE);
  else if (haveCur)
    done = ::rename(currentInfoPath.c_str(), previousInfoPath.c_str());
  else if (havePrev)
    done = ::rename(previousInfoPath.c_str(), currentInfoPath.c_str());
  // Info files that stayed crossed describe the other list by its identity,
  // so they are never taken for their new neighbour's; recover uncrosses them.
  return done == 0 || failWith(why);
}

bool ListFiles::hasPrevious() const {
  ListIdentity id;
  if (!identityOfPath(previousPath, id)) return false;
  ListInfoRecord record;
  return id.bytes > 0 || (readListInfo(previousInfoPath, record) && record.list == id);
}

XStr ListFiles::symlinkAmong() const {
  for (const XStr* path : {&currentPath, &previousPath, &currentInfoPath, &previousInfoPath})
    if (isSymlink(*path)) return *path;
  return XStr();
}

XStr ListFiles::oddFileAmong() const {
  for (const XStr* path : {&currentPath, &previousPath, &currentInfoPath, &previousInfoPath}) {
    struct stat st;
    if (::lstat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return *path;
  }
  return XStr();
}

}  // namespace brenmarrow
