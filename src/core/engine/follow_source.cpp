/*
 * Maps the current file read-only, opens the snapshot, and aligns the snapshot with the file. open
 * unmaps any earlier mapping first, and a mapping lasts until the next open or destruction, so
 * now() spans stay valid only that long. An empty file is not mapped and gives an empty span.
 */
#include "core/engine/follow_source.h"

#include <sys/mman.h>

#include "core/hex_file.h"

namespace brenmarrow {

FollowSource::~FollowSource() { unmapFile(); }

void FollowSource::unmapFile() {
  if (mapped) munmap(mapped, static_cast<size_t>(mappedLength));
  mapped = nullptr;
  mappedLength = 0;
  nowBytes = ByteSpan();
}

FollowSource::Outcome FollowSource::open(const XStr& snapshotPath, HexFile& file, int slot) {
  unmapFile();
  if (!snapshot.open(snapshotPath) || snapshot.slot() != slot || file.descriptor() < 0) return NoSnapshot;
  if (file.fileLen > 0) {
    void* m = mmap(nullptr, static_cast<size_t>(file.fileLen), PROT_READ, MAP_SHARED, file.descriptor(), 0);
    if (m == MAP_FAILED) return NoSnapshot;
    mapped = m;
    mappedLength = file.fileLen;
  }
  nowBytes = ByteSpan{static_cast<const uint8_t*>(mapped), mappedLength};
  aligned = Alignment::of(then(), nowBytes);
  return aligned.sharesHalf() ? Ready : SharesLittle;
}

bool FollowSource::unchanged() const {
  const auto& pieces = aligned.pieces();
  return aligned.olderLength() == aligned.newerLength() &&
         (pieces.empty() || (pieces.size() == 1 && pieces[0].same));
}

}  // namespace brenmarrow
