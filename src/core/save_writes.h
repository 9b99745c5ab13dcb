// Writing into a save safely: never into a file that changed on disk, a
// backup before the first write of a run, compressed saves written back
// whole, and the bytes each write replaced kept so that it can be undone.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/hex_file.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class FileSlots;
class Frontend;

class SaveWrites {
 public:
  SaveWrites(FileSlots& slots, Frontend& frontend);

  // Writes count bytes at offset into file (of slot, 0 for none). Nothing is
  // written into a file that is gone or changed on disk since it was read,
  // nor without its backup NAME.bak when backup is set and this is the
  // first write into it in this run. Every slot on the file shows the new
  // bytes afterwards. Logs every outcome; true when written.
  bool put(HexFile& file, int slot, int32_t offset, const uint8_t* bytes, int32_t count, bool backup);
  // Writes back the bytes the last not yet undone put into file replaced,
  // unless the file changed on disk since. Logs what it did; true when
  // undone.
  bool undo(HexFile& file);

 private:
  struct Put {
    int32_t offset;
    std::vector<uint8_t> before;
    std::vector<uint8_t> after;
  };
  struct History {
    bool backedUp = false;
    std::vector<Put> puts;
    DiskStamp stamp;  // the file on disk after the last write
  };

  History& historyOf(const HexFile& file);
  bool makeBackup(const XStr& name);
  bool writeBytes(HexFile& file, int32_t offset, const uint8_t* bytes, int32_t count);

  FileSlots& slots;
  Frontend& frontend;
  std::map<std::string, History> histories;  // by the file's full path
};

}  // namespace brenmarrow
