// The "diff" command: what changed between two files (or between a file and
// its snapshot), logged as merged regions in order, and the changed offsets
// of the newer file made the offset list.
#include <sys/mman.h>

#include <algorithm>

#include "core/engine/commands.h"
#include "core/engine/diff_regions.h"
#include "core/engine/diff_view.h"
#include "core/engine/follow_source.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_pass.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/snapshot_store.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// Without "all", at most 20 regions are logged; the rest are counted in a single line.
constexpr size_t regionsShown = 20;
// hexBytes shows at most 16 bytes, then " ...".
constexpr int64_t bytesShown = 16;

// A file's bytes mapped for reading.
class MappedFile {
 public:
  // mmap refuses a zero length, so empty files and bad descriptors are never mapped. Any unmapped
  // file yields an empty span and diffs as no bytes.
  explicit MappedFile(const HexFile& file) {
    if (file.fileLen > 0 && file.descriptor() >= 0) {
      void* m = mmap(nullptr, static_cast<size_t>(file.fileLen), PROT_READ, MAP_SHARED, file.descriptor(), 0);
      if (m != MAP_FAILED) {
        mapped = m;
        length = file.fileLen;
      }
    }
  }
  // Only what was mapped is unmapped. Copying is deleted so that munmap runs only once.
  ~MappedFile() {
    if (mapped) munmap(mapped, static_cast<size_t>(length));
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  // The span's length is 0 whenever the data pointer is null.
  ByteSpan span() const { return ByteSpan{static_cast<const uint8_t*>(mapped), mapped ? length : 0}; }

 private:
  void* mapped = nullptr;
  int64_t length = 0;
};

XStr hexBytes(const uint8_t* bytes, int64_t count) {
  XStr text;
  // For example, bytes 0a ff 01 give "0a ff 01", and 20 bytes give their first 16 followed by "
  // ...".
  for (int64_t i = 0; i < count && i < bytesShown; ++i) text += XStr::formatRaw(i ? " %02x" : "%02x", bytes[i]);
  if (count > bytesShown) text += " ...";
  return text;
}

void logRegion(Interpreter& in, const DiffRegion& r, ByteSpan older, ByteSpan newer) {
  const long oldAt = static_cast<long>(r.oldStart), newAt = static_cast<long>(r.newStart);
  // With no old bytes the region is an insertion; with no new bytes it is a deletion. Equal
  // lengths log both byte runs, and unequal lengths log only the two lengths.
  if (r.oldLength == 0)
    in.logf(lngStr(txt::diffInserted), static_cast<long>(r.newLength), newAt);
  else if (r.newLength == 0)
    in.logf(lngStr(txt::diffDeleted), static_cast<long>(r.oldLength), oldAt, newAt);
  else if (r.oldLength == r.newLength)
    in.logf(lngStr(txt::diffChanged), static_cast<long>(r.oldLength), oldAt, newAt,
            hexBytes(older.data + r.oldStart, r.oldLength), hexBytes(newer.data + r.newStart, r.newLength));
  else
    in.logf(lngStr(txt::diffReplaced), static_cast<long>(r.oldLength), static_cast<long>(r.newLength), oldAt, newAt);
}

// The changed, inserted and replaced offsets of the newer version become
// the offset list, as a pass over the newer file would make it.
void listChangedOffsets(Interpreter& in, const XStr& newerSlotWord, int64_t newerLength, const Alignment& al) {
  // Options are reset to their defaults before the pass opens. The width is 1, so each changed
  // byte becomes one offset.
  in.options = Options();
  ScanPass pass(in, newerSlotWord, 1, newerLength);
  {
    // The buffer lives in its own block, so it is gone before pass.end() runs.
    HitBuffer hits(pass.sink(), hitBatch);
    // Only pieces that are not same are listed, each byte by byte: a piece with newStart 10 and 3
    // new bytes pushes 10, 11 and 12.
    for (const AlignedPiece& p : al.pieces())
      if (!p.same)
        for (int64_t at = p.newStart; at < p.newEnd(); ++at) hits.push(static_cast<int32_t>(at));
  }
  pass.end();
}

}  // namespace

void diffCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* first = in.slotFile(args.a[1]);
  // With no open file in the named slot, the command ends here without a line of its own.
  if (!first) return;
  const int firstSlot = in.lastNamedSlot();
  // Word 2 is either a second slot or "all". "diff 1" and "diff 1 all" use the snapshot, while
  // "diff 1 2" and "diff 1 2 all" compare two files.
  const bool twoFiles = !args.a[2].empty() && args.a[2] != "all";
  const bool all = args.a[2] == "all" || args.a[3] == "all";
  HexFile* second = twoFiles ? in.slotFile(args.a[2]) : nullptr;
  if (twoFiles && !second) return;
  // In snapshot mode both slot numbers are the one file's slot.
  const int secondSlot = twoFiles ? in.lastNamedSlot() : firstSlot;

  FollowSource source;  // one file: against its snapshot
  // Both mappings are made at function scope, so the spans taken from them stay valid through
  // logging and showDiff. In snapshot mode the mappings are made but go unused.
  MappedFile olderFile(*first);
  MappedFile newerFile(twoFiles ? *second : *first);
  Alignment ofFiles;
  // For two files, al points at ofFiles; in snapshot mode it points at the source's own alignment.
  const Alignment* al = &ofFiles;
  ByteSpan older, newer;
  if (twoFiles) {
    older = olderFile.span();
    newer = newerFile.span();
    // The first file is the older side and the second the newer.
    ofFiles = Alignment::of(older, newer);
  } else {
    const XStr snapshot = SnapshotStore(in.offsets.currentPath()).snapshotOf(in.offsets.currentPath());
    if (source.open(snapshot, *first, firstSlot) == FollowSource::NoSnapshot) {
      in.logf(lngStr(txt::noSnapshot), firstSlot, firstSlot);
      return;
    }
    // The snapshot is the older side, and the file as it is now is the newer.
    older = source.then();
    newer = source.now();
    al = &source.alignment();
  }

  const std::vector<DiffRegion> regions = diffRegions(*al);
  if (twoFiles)
    in.logf(lngStr(txt::diffCount), static_cast<long>(regions.size()), firstSlot, secondSlot);
  else
    in.logf(lngStr(txt::diffCountSnapshot), static_cast<long>(regions.size()), firstSlot);
  // "all" lifts the 20-region limit.
  const size_t shown = all ? regions.size() : std::min(regions.size(), regionsShown);
  for (size_t i = 0; i < shown; ++i) logRegion(in, regions[i], older, newer);
  if (shown < regions.size()) {
    // The hint repeats the slot words as typed, such as "1 2", so the line can name the command to
    // run again.
    XStr slots = twoFiles ? args.a[1] + " " + args.a[2] : args.a[1];
    in.logf(lngStr(txt::diffMore), static_cast<long>(regions.size() - shown), slots);
  }
  // The list belongs to the newer side's slot: the second file, or the one file in snapshot mode.
  listChangedOffsets(in, twoFiles ? args.a[2] : args.a[1], newer.length, *al);
  // When the older side is the snapshot, which has no slot, the view gets slot 0 for it.
  in.frontend.showDiff(DiffView{twoFiles ? firstSlot : 0, secondSlot, older, newer, &al->pieces(), &regions});
}

}  // namespace brenmarrow
