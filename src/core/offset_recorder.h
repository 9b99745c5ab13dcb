// The recording operations of one search or comparison pass, over the two
// offset list files: the current list and the previous list that a
// narrowing ("and") pass narrows against. Records are signed 32-bit
// little-endian offsets in strictly ascending order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/hex_file.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class Frontend;

// What a list was made from, kept beside the list so that it outlives the
// run: the slot searched, the width and byte order of the values, and the
// file's length at the pass (-1 when unknown).
struct ListInfo {
  int slot = 0;
  int width = 0;
  bool motorola = false;
  int64_t fileLength = -1;
};

// What shows the current list (the offset viewer): detached while a pass
// writes the list, attached to the freshly opened list when it ends.
class OffsetListView {
 public:
  virtual ~OffsetListView() = default;
  virtual void detach() = 0;
  virtual void attach(HexFile* list) = 0;
};

class OffsetRecorder {
 public:
  // Opens the current list (creating an empty one when missing) and ends idle.
  OffsetRecorder(const XStr& currentPath, const XStr& previousPath, Frontend& frontend);
  ~OffsetRecorder();
  OffsetRecorder(const OffsetRecorder&) = delete;
  OffsetRecorder& operator=(const OffsetRecorder&) = delete;

  void startNew(const ListInfo& info = ListInfo());
  void startAnd(const ListInfo& info = ListInfo());
  void add(int32_t off);  // strictly ascending, >= 0, inside an open pass
  // Records offsets the pass keeps, without looking them up in the
  // previous list: strictly ascending, above every earlier one, >= 0. A
  // scan hands over a block's hits in one call.
  void addKept(const int32_t* offs, size_t count);
  // In a narrowing pass, up to max of the next offsets that add would keep:
  // the records of the previous list from the first one of at least from on
  // (records below from are passed for good, as the next add would pass
  // them). 0 when none is left, and always outside a narrowing pass. Lets a
  // narrowing scan look at the previous list's offsets only.
  int candidates(int32_t from, int32_t* out, int max);
  bool narrowing() const { return canAdd && andMode; }
  void finish();
  // Ends the open pass keeping both lists as they were before it (a pass
  // stopped by the user or by a signal).
  void abandon();

  // The view is attached at once to the current list.
  void setView(OffsetListView* view);
  HexFile* currentList() { return curFile.get(); }
  int32_t recordCount() const;             // whole records in the current list
  bool record(int32_t index, int32_t& off);  // false when the list has no such record

  // What the current list was made from.
  const ListInfo& listInfo() const { return info; }

  const XStr& currentPath() const { return curPath; }
  const XStr& previousPath() const { return prevPath; }
  bool passOpen() const { return canAdd != 0; }

 private:
  class Impl;
  // Detaches the view, flushes and closes both lists; positions back to 0.
  void reset();
  void openCurrentForPass();
  void writeRecord(int32_t off);
  void flushRecords();
  // Makes the read buffer hold the previous list's record at readPos and
  // those after it; false at the end of the list.
  bool bufferPrevious();
  // Passes the previous list's records below off; true when a record
  // (then at readPos, in the buffer) remains.
  bool skipPreviousBelow(int32_t off);
  // Logs once per pass that the current list cannot take the records.
  void reportUnwritable(const char* reason);
  // Logs why, and lets the open pass record nothing.
  void refusePass(const XStr& why);

  XStr curPath;
  XStr prevPath;
  Frontend& frontend;
  OffsetListView* view = nullptr;
  ListInfo info;
  int16_t andMode = 0;
  int16_t canAdd = 0;
  std::unique_ptr<HexFile> curFile;
  std::unique_ptr<HexFile> prevFile;
  int32_t writePos = 0;
  int32_t readPos = 0;
  std::unique_ptr<Impl> impl;  // buffered writer and reader of an open pass
};

}  // namespace brenmarrow
