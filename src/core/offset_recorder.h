// The recording operations of one search or comparison pass, over the two
// offset list files: the current list and the previous list that a
// narrowing ("and") pass narrows against. Records are signed 32-bit
// little-endian offsets in strictly ascending order; positions in a list are
// 64-bit, so a list may be as long as the disk allows.
//
// A pass writes its list to a temporary file and moves the lists only when
// it finishes (the list it replaces becomes the previous one); a pass that is stopped, fails or is killed leaves both lists
// as they were. Passes of instances sharing the lists' folder take turns
// through a lock held from start to finish.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/candidate_run.h"
#include "core/support/xstr.h"
#include "core/value_kinds.h"

namespace brenmarrow {

class FileSlots;
class Frontend;
class HexFile;

// What a list was made from, kept beside the list so that it outlives the
// run: the slot searched, the kind, width and byte order of the values, and
// the file's length at the pass (-1 when unknown), and the bytes a search
// looked for (none for a comparison, which has no single value): a put at
// one of the offsets later tells whether they still hold them.
struct ListInfo {
  int slot = 0;
  int width = 0;
  bool motorola = false;
  int64_t fileLength = -1;
  ValueClass kind = ValueClass::integer;
  std::vector<uint8_t> value;
};

// What shows the current list (the offset viewer): detached while a pass
// writes the list, attached again when the current list is readable (after
// a pass, or when another instance replaced it); it then reads the list
// through recordCount and record.
class OffsetListView {
 public:
  virtual ~OffsetListView() = default;
  virtual void detach() = 0;
  virtual void attach() = 0;
};

class OffsetRecorder {
 public:
  // Shows the current list on disk (creating an empty one when missing) and
  // ends idle; completes or clears what an interrupted pass left when no
  // other instance is at work.
  OffsetRecorder(const XStr& currentPath, const XStr& previousPath, Frontend& frontend);
  ~OffsetRecorder();
  OffsetRecorder(const OffsetRecorder&) = delete;
  OffsetRecorder& operator=(const OffsetRecorder&) = delete;

  void startNew(const ListInfo& info = ListInfo());
  void startAnd(const ListInfo& info = ListInfo());
  // Before a pass's scan: warns in the log when a list of at most
  // `positions` offsets could exceed the free space of the lists' folder.
  void warnIfRoomShort(int64_t positions);
  void add(int32_t off);  // strictly ascending, >= 0, inside an open pass
  // Records offsets the pass keeps, without looking them up in the
  // previous list: strictly ascending, above every earlier one, >= 0. A
  // scan hands over a block's hits in one call.
  void addKept(const int32_t* offs, size_t count);
  // In a narrowing pass, up to max of the next offsets that add would keep:
  // the records of the previous list from the first one of at least from on
  // (records below from are passed for good, as the next add would pass
  // them), where they lie in the read buffer. None when none is left, and
  // always outside a narrowing pass. Lets a narrowing scan look at the
  // previous list's offsets only.
  CandidateRun candidates(int32_t from, int max);
  bool narrowing() const { return canAdd && andMode; }
  // A drift scan kept offsets near this many of the previous list's: the
  // count finish logs.
  void noteKeptNear(int64_t previousOffsets) { keptNear = previousOffsets; }
  // The open pass records nothing more: a list write failed, or the pass
  // could not start (the log said why). A scan may stop early.
  bool failed() const;
  // Moves the lists (see above), logs the count and shows the new list.
  // Every pass keeps the list it replaces as the previous list, for goBack;
  // a narrowing pass that keeps none of a list's offsets replaces nothing.
  void finish();
  // The open narrowing pass followed moved data: followed offsets of the
  // previous list went elsewhere, by the distances moves names; the count
  // line of finish says so.
  void noteFollowed(int64_t followed, const XStr& moves);
  // Ends the open pass keeping both lists exactly as they were before it (a
  // pass stopped by the user or by a signal).
  void abandon();

  // Puts the previous list back: the two lists (with their info) change
  // places, and the view shows the new current list. Logs what it did;
  // true when the lists changed places.
  bool goBack();
  // When the current list on disk was replaced since it was opened (by
  // another instance), shows the new one and returns true. Cheap: one stat.
  bool followReplacedList();

  // The view is attached at once to the current list.
  void setView(OffsetListView* view);
  int64_t recordCount() const;               // whole records in the current list
  bool record(int64_t index, int32_t& off);  // false when the list has no such record

  // What the current list was made from.
  const ListInfo& listInfo() const { return info; }
  // What the previous list was made from (an unknown ListInfo when that is
  // not known).
  ListInfo previousListInfo() const;
  // The file the next pass scans (to know its slot later; the info file
  // keeps only the slot number of the pass).
  void scanning(std::weak_ptr<const HexFile> file) { passFile = std::move(file); }
  // The slot of the file the current list was made from now: the slot that
  // file holds when a pass of this run made the list (0 once it was
  // closed), else the slot the list's info names.
  int listSlot(const FileSlots& slots) const;

  const XStr& currentPath() const;
  const XStr& previousPath() const;
  // How long a pass or goBack waits for another instance's pass (default a minute).
  void setLockTimeout(int milliseconds) { lockTimeoutMs = milliseconds; }

 private:
  class Impl;
  // Takes the lock (waiting for another instance) and completes what an
  // interrupted pass left; false after a log line saying why not.
  bool lockLists();
  // Begins a pass of either kind; false when it records nothing.
  bool beginPass(const ListInfo& made, bool narrowingPass);
  // Closes the pass's files and the lock; the view shows the current list.
  void endPass();
  void showCurrentList();
  void writeRecords(const int32_t* offs, size_t count);
  void writeRecord(int32_t off);
  void flushRecords();
  // Makes the read buffer hold the previous list's record at readPos and
  // those after it; false at the end of the list.
  bool bufferPrevious();
  // Passes the previous list's records below off; true when a record
  // (then at readPos, in the buffer) remains.
  bool skipPreviousBelow(int32_t off);
  // Logs once why the pass records no more.
  void failPass(const XStr& why);
  // The open pass is a narrowing that kept none of the offsets of a list that had some.
  bool keepsNothingOfAList() const;
  void logCounts();

  Frontend& frontend;
  OffsetListView* view = nullptr;
  ListInfo info;
  std::weak_ptr<const HexFile> passFile;  // of the running or last pass
  std::weak_ptr<const HexFile> listFile;  // of the current list, when this run made it
  bool listOfThisRun = false;
  int16_t andMode = 0;
  int16_t canAdd = 0;
  int64_t writePos = 0;  // bytes of records written by the open pass
  int64_t readPos = 0;   // position of the next previous-list record to read
  int64_t followedCount = 0;  // see noteFollowed
  XStr followedMoves;
  int64_t keptNear = -1;  // see noteKeptNear; -1 when the pass made no such count
  int lockTimeoutMs = 60000;
  std::unique_ptr<Impl> impl;
};

}  // namespace brenmarrow
