// File slots: the numbers 1 to 9 by which commands name opened files, and
// the files behind them, which follow their file on disk.
#pragma once

#include <memory>

#include "core/hex_file.h"
#include "core/save_writes.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class Frontend;

constexpr int firstSlot = 1;
constexpr int lastSlot = 9;
constexpr int slotTableSize = 10;  // index 0 exists but is never filled

// The slot a newly opened file takes: the requested one (1..9), or the
// first free one when 0 was requested. Returns 0 for a window without a
// slot, after the "all slots in use" message or the "slot in use" log line.
// occupied has slotTableSize entries.
int chooseSlot(int requested, const bool* occupied, Frontend& frontend);

// Opens the file at name into file: a gzip save is served decompressed
// when that takes at most room bytes of memory. Logs what the user must
// know: a file too large for 32-bit offsets (not opened), a compressed save,
// both its sizes and the memory it holds (unless announce is false), a
// damaged one or one beyond room (raw bytes).
void loadSaveFile(HexFile& file, const XStr& name, Frontend& frontend, bool announce = true,
                  int64_t room = 2147483647);

// The files of the slots of one run, shared by both programs and the tests.
// A window without a slot holds its file alone; the table holds the files
// commands can name.
class FileSlots {
 public:
  explicit FileSlots(Frontend& frontend);

  // Opens name for a slot: requested 1..9, or 0 for the first free one. A
  // number outside 0..9 is refused with a log line (null, slot 0). Otherwise
  // the file is opened (a missing one is created) even when no slot is
  // left, as a window shows it without a number; slot tells which it took.
  std::shared_ptr<HexFile> open(const XStr& name, int requested, int& slot);
  // The file of slot 1..9, or null for a free slot or a number outside.
  HexFile* file(int slot) const;
  // The slot holding file, or 0.
  int slotOf(const HexFile* file) const;
  // Frees the slot (its window was closed).
  void release(int slot);

  // Compares the file at file's name with what was opened (one stat). A
  // changed file is read again, logged with its old and new sizes and
  // redrawn; a vanished one is logged once and keeps its bytes. False while
  // the file is not on disk.
  bool follow(HexFile& file);
  // After a write through written into the file that had stamp before:
  // written and every slot on that same file show the new bytes (redrawn,
  // without a log line) and take the file's new stamp.
  void refreshCopiesOf(const DiskStamp& before, HexFile& written);

  // The memory the decompressed copies of all slots may take (0: the
  // smaller of 2 GiB and half the memory available, counting the copies
  // already held).
  void setMemoryLimit(int64_t bytes) { memoryLimit = bytes; }
  // The memory a new decompressed copy may take now, the copies of every
  // file but except counted.
  int64_t inflateRoom(const HexFile* except) const;

  // The writes of this run into the files: backups and undo.
  SaveWrites& writes() { return saveWrites; }

 private:
  Frontend& frontend;
  std::shared_ptr<HexFile> files[slotTableSize];
  int64_t memoryLimit = 0;
  SaveWrites saveWrites{*this, frontend};
};

}  // namespace brenmarrow
