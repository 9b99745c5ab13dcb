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

// Why the last open of file failed, as the log says it ("no such file").
XStr openFailureReason(const HexFile& file);

// Opens the file at name into file: a gzip save is served decompressed
// when that takes at most room bytes of memory. Logs what the user must
// know: why the file was not opened (false; file keeps what it held), a
// compressed save, both its sizes and the memory it holds (unless announce
// is false), a damaged one or one beyond room (raw bytes).
bool loadSaveFile(HexFile& file, const XStr& name, Frontend& frontend, bool announce = true,
                  int64_t room = 2147483647);

// The files of the slots of one run, shared by both programs and the tests.
// A window without a slot holds its file alone; the table holds the files
// commands can name.
class FileSlots {
 public:
  explicit FileSlots(Frontend& frontend);

  // Opens name for a slot: requested 1..9, or 0 for the first free one. A
  // number outside 0..9, or a file that cannot be opened (never created),
  // is refused with a log line: null, slot 0, no slot taken. Otherwise the
  // file is opened even when no slot is left, as a window shows it without
  // a number; slot tells which it took.
  std::shared_ptr<HexFile> open(const XStr& name, int requested, int& slot);
  // The file of slot 1..9, or null for a free slot or a number outside.
  HexFile* file(int slot) const;
  // The one place a file's slot number is kept: windows, their titles, the
  // window list, the offset viewer and the interpreter all ask here.
  // The slot holding file, or 0.
  int slotOf(const HexFile* file) const;
  // The file of slot 1..9 as its owners hold it (to remember a file
  // without keeping it open), or null.
  std::shared_ptr<HexFile> shared(int slot) const;
  // Frees the slot (its window was closed).
  void release(int slot);
  // Slots a and b (1..9) change files; either may be empty.
  void swap(int a, int b);

  // Compares the file at file's name with what was opened (one stat). A
  // changed file is read again, logged with its old and new sizes and
  // redrawn; a vanished one, or one that cannot be read again, is logged
  // once and keeps its bytes (no write goes into it). False while the file
  // on disk is not the one shown.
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
