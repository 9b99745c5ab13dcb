// Snapshots: copies of the bytes a pass scanned, kept beside the offset
// lists so that the next pass can see how the file changed since and where
// the data of each offset went.
//
// A snapshot belongs to one list file: its name carries the identity of the
// list's file on disk (device, inode and modification time, which a rename
// keeps). So whatever moves the lists (a pass, `back`, another instance)
// carries their snapshots along without a step of its own, and a list
// rewritten by anything gets none. A pass writes its copy to a temporary
// file first; the copy takes its final name only once the pass's list is in
// place, and snapshots of lists that are no longer there are removed then.
//
// The file: a 32-byte header ("BNMSNAP1", the slot as a 32-bit number, 4
// bytes kept zero, the length of the copy as a 64-bit number, 8 bytes kept
// zero; little-endian), then the bytes.
#pragma once

#include <cstdint>
#include <memory>

#include "core/hex_file.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class AtomicFile;

// The name (and the start of the temporary names) of a pass's snapshot
// before its list is in place; whatever bears it when the lists are
// recovered belongs to a pass that never finished.
constexpr const char* snapshotPendingName = "snapshot.pending";

// A snapshot mapped for reading.
class MappedSnapshot {
 public:
  MappedSnapshot() = default;
  ~MappedSnapshot();
  MappedSnapshot(const MappedSnapshot&) = delete;
  MappedSnapshot& operator=(const MappedSnapshot&) = delete;

  // False when there is no readable snapshot at path (or its header is wrong).
  bool open(const XStr& path);
  bool isOpen() const { return mapped != nullptr; }
  int slot() const { return slotNo; }
  int64_t length() const { return byteCount; }
  const uint8_t* bytes() const { return mapped ? static_cast<const uint8_t*>(mapped) + headerLength : nullptr; }

  static constexpr int64_t headerLength = 32;

 private:
  void close();
  void* mapped = nullptr;
  int64_t mappedLength = 0;
  int64_t byteCount = 0;
  int slotNo = 0;
};

class SnapshotStore {
 public:
  // Snapshots live in the folder of the current list.
  explicit SnapshotStore(const XStr& currentListPath);
  ~SnapshotStore();

  // Copies the bytes the file serves (decompressed for a compressed save)
  // to the temporary snapshot; false with why when it could not.
  bool writePending(HexFile& file, int slot, XStr& why);
  // The temporary snapshot becomes the snapshot of the list file now at
  // listPath; snapshots of lists other than those at listPath and
  // keptListPath are removed. False with why when the rename failed.
  bool attachPending(const XStr& listPath, const XStr& keptListPath, XStr& why);
  void dropPending();
  bool hasPending() const { return pending != nullptr; }

  // Where the snapshot of the list file at listPath is (whether or not one
  // was taken); empty when there is no list file there.
  XStr snapshotOf(const XStr& listPath) const;

 private:
  XStr nameFor(const DiskStamp& list) const;
  void removeOrphans(const XStr& keep1, const XStr& keep2);

  XStr folder;  // ends in '/'
  std::unique_ptr<AtomicFile> pending;
};

}  // namespace brenmarrow
