// Writing into a save safely: never into a file that changed on disk (its
// identity is checked once more right before the bytes go out, and again
// after), a whole copy in the backups folder before the first put into each
// version of a save, compressed saves written back whole through an unnamed
// temporary file, and a journal of every put so that undo works in a later
// run too.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/hex_file.h"
#include "core/save_backups.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class FileSlots;
class Frontend;
struct Settings;

class SaveWrites {
 public:
  SaveWrites(FileSlots& slots, Frontend& frontend);
  ~SaveWrites();

  // Writes count bytes at offset into file (of slot, 0 for none). Nothing is
  // written into a file that is gone or changed on disk since it was read,
  // nor without its backup when settings.backup is set and this version of
  // the file has none. Every slot on the file shows the new bytes
  // afterwards. A file that starts like a compressed one but was opened raw
  // is written only when rawAllowed. Logs every outcome; true only when
  // written.
  bool put(HexFile& file, int slot, int32_t offset, const uint8_t* bytes, int32_t count, const Settings& settings,
           bool rawAllowed = false);
  // Writes back the bytes the last not yet undone put into file replaced,
  // in this run or an earlier one, unless the file changed on disk since
  // that put. Logs what it did; true when undone.
  bool undo(HexFile& file);
  // Logs the backup copies of file.
  void listBackups(HexFile& file);
  // Writes copy number (1 the oldest) of file back in its place, after a
  // copy of what it holds now. Logs what it did; true when restored.
  bool restore(HexFile& file, int number, const Settings& settings);

  // The full path of the file of the last put of this run; empty before.
  const XStr& lastPutPath() const { return lastPut; }
  // The program's state folder (ending in '/'), which holds backups/. Until
  // set, the folder of the offset lists.
  void useStateFolder(const XStr& folder);

  // A test seam: called with "backed up", "before write" and "before
  // rename" at those moments of a write, so that a test can act as a game
  // saving right then.
  static void setStageHook(std::function<void(const char* stage)> hook);

 private:
  enum class Check { QuestionOpen, DuringPut };

  SaveBackups& store();
  PutJournal& journalOf(const XStr& path);
  void saveJournal(const XStr& path, const XStr& name);
  bool unchangedOnDisk(HexFile& file, Check when);
  bool keepBackup(const XStr& name, const XStr& path, const DiskStamp& version, const Settings& settings);
  bool writeBytes(HexFile& file, int32_t offset, const uint8_t* bytes, int32_t count);
  bool writeInPlace(HexFile& file, int32_t offset, const uint8_t* bytes, int32_t count);
  bool writeRecompressed(HexFile& file);
  bool goOn(int64_t done, int64_t total);
  void reloadCopiesOf(const DiskStamp& before, HexFile& written);

  FileSlots& slots;
  Frontend& frontend;
  XStr stateFolder;
  std::unique_ptr<SaveBackups> backups;
  std::map<std::string, PutJournal> journals;  // by the file's full path, read from the store once
  XStr lastPut;
};

}  // namespace brenmarrow
