// The two versions a following pass compares: the file as it is now and the
// snapshot the previous pass kept, with the alignment between them.
#pragma once

#include <cstdint>

#include "core/engine/alignment.h"
#include "core/snapshot_store.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class HexFile;

class FollowSource {
 public:
  FollowSource() = default;
  ~FollowSource();
  FollowSource(const FollowSource&) = delete;
  FollowSource& operator=(const FollowSource&) = delete;

  enum Outcome {
    Ready,         // the alignment tells where every byte went
    NoSnapshot,    // no snapshot of this file belongs to the list
    SharesLittle,  // less than half of the bytes stayed: offsets are taken as they are
  };
  // Maps the file and the snapshot at snapshotPath (which must be one of
  // the file's slot) and aligns them.
  Outcome open(const XStr& snapshotPath, HexFile& file, int slot);

  ByteSpan now() const { return nowBytes; }
  ByteSpan then() const { return ByteSpan{snapshot.bytes(), snapshot.length()}; }
  const Alignment& alignment() const { return aligned; }
  // The file is byte for byte the snapshot.
  bool unchanged() const;

 private:
  void unmapFile();

  MappedSnapshot snapshot;
  void* mapped = nullptr;
  int64_t mappedLength = 0;
  ByteSpan nowBytes;
  Alignment aligned;
};

}  // namespace brenmarrow
