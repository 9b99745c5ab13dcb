// The files of the two offset lists on disk and the moves between them. A
// pass writes its list to a temporary file; only a finished pass moves the
// lists, through a record that makes the move complete even when the program
// is killed halfway: the finished list and its info are first put under
// pending names, and the info's arrival there is the moment the pass counts
// as done. Whoever takes the lock next completes a move it finds pending,
// or removes what an unfinished pass left. The finished list takes the
// current name by an exchange of names, after which the pending name holds
// the replaced list until it is removed; the pending info's record of the
// new list's identity tells the two apart.
#pragma once

#include "core/list_info_file.h"
#include "core/offset_recorder.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class AtomicFile;

class ListFiles {
 public:
  ListFiles(const XStr& currentList, const XStr& previousList);

  // Call these with the list lock held.

  // Completes a move that an interrupted instance began, removes the
  // temporary files of passes that never finished, and puts info files that
  // an interrupted swap left crossed back beside their lists.
  void recover();
  enum MoveOutcome {
    Moved,
    NotMoved,        // the lists stayed as they were (why says why)
    MoveUnfinished,  // the pass counts as done; recover completes the move
  };
  // Moves a finished pass's list (written into list, not yet committed) in
  // place; the current list becomes the previous one.
  MoveOutcome putInPlace(AtomicFile& list, const ListInfo& info, XStr& why);
  // The current and the previous list change places, each with its info.
  bool swap(XStr& why);

  // There is a previous list worth going back to: a previous list that
  // holds records or that a pass made (an empty list of the first run is
  // none).
  bool hasPrevious() const;
  // The first of the list and info files that is a symbolic link, or empty.
  XStr symlinkAmong() const;
  // The first list or info file that exists but is no regular file (a
  // folder, a pipe), which no move could replace; or empty.
  XStr oddFileAmong() const;
  // The info of the current list, or an unknown one (problem, when given,
  // says which field was out of range).
  ListInfo currentInfo(InfoFieldProblem* problem = nullptr) const {
    return listInfoFor(currentInfoPath, currentPath, problem);
  }
  ListInfo previousInfo() const { return listInfoFor(previousInfoPath, previousPath); }

  const XStr currentPath;
  const XStr previousPath;
  const XStr currentInfoPath;
  const XStr previousInfoPath;
  const XStr pendingListPath;  // the finished list before it becomes the current one
  const XStr pendingInfoPath;  // its info: present once the pass counts as done
  const XStr lockPath;

 private:
  // Completes the move that a pending info describes; each step can be
  // repeated, so a move broken off at any step is completed by running it again.
  bool completeMove(const ListInfoRecord& pending, XStr& why);
  bool keepCurrentAsPrevious(XStr& why);
  bool emptyPrevious(XStr& why);
  void uncrossInfos();
  void removeStaleTemporaries();
};

}  // namespace brenmarrow
