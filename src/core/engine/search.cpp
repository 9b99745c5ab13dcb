// The "search" / "find" command and the scans behind it.
#include "core/engine/search.h"

#include <cstring>

#include "core/data_value.h"
#include "core/engine/block_scan.h"
#include "core/engine/commands.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_pass.h"
#include "core/engine/scan_window.h"
#include "core/engine/value_finder.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// Offsets on a step in [start, start + covered): how far a scan has come.
int64_t offsetsIn(int64_t covered, int32_t step) { return (covered + step - 1) / step; }

// The first index of a block that starts at blockStart lying on a step.
int64_t firstOnStep(int64_t blockStart, int64_t start, int32_t step) {
  int64_t rest = (blockStart - start) % step;
  return rest == 0 ? 0 : step - rest;
}

void scanWholeRange(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                    int32_t step, OffsetSink& sink) {
  BlockScan blocks(file.descriptor(), -1, start, end, n, ValueFinder::padding);
  ValueFinder finder(pattern, n);
  HitBuffer hits(sink, scanBlockSize);
  const int64_t total = offsetsIn(end - start, step);
  while (blocks.next()) {
    int64_t first = step == 1 ? 0 : firstOnStep(blocks.blockStart(), start, step);
    int32_t* out = hits.reserve(scanBlockSize);
    hits.commit(finder.find(blocks.first(), blocks.positions(), first, step, blocks.blockStart(), out));
    hits.flush();
    if (!sink.sliceDone(offsetsIn(blocks.covered(), step), total)) return;
  }
}

// A narrowing pass keeps only offsets of the previous list, so only those
// are looked at.
void scanCandidates(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                    int32_t step, OffsetSink& sink) {
  ScanWindow window(file.descriptor(), file.fileLen, n, ValueFinder::padding);
  const ValueFinder value(pattern, n);
  HitBuffer hits(sink, hitBatch);
  forEachCandidateBatch(sink, start, end, step, [&](const int32_t* cands, int count) {
    int32_t* out = hits.reserve(static_cast<size_t>(count));
    // A batch that lies in one window is looked at without a bounds check
    // per candidate: a dense list's batches nearly always do.
    const int64_t span = int64_t(cands[count - 1]) - cands[0] + 1;
    const uint8_t* base = span <= ScanWindow::largestWindow ? window.values(cands[0], span) : nullptr;
    if (base) {
      hits.commit(value.keepStanding(base, cands[0], cands, count, out));
      return true;
    }
    size_t kept = 0;
    bool inFile = true;
    for (int i = 0; i < count; ++i) {
      const uint8_t* bytes = window.at(cands[i]);
      if (!bytes) {
        inFile = false;  // the file shrank since it was opened
        break;
      }
      out[kept] = cands[i];
      kept += value.standsAt(bytes);
    }
    hits.commit(kept);
    return inFile;
  });
}

// Looks for the value in merged windows [from, to) of positions, each read
// in pieces of at most a scan window.
class RegionSearch {
 public:
  RegionSearch(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t rangeStart, int32_t stepLength,
               OffsetSink& sink)
      : window(file.descriptor(), file.fileLen, n, ValueFinder::padding),
        finder(pattern, n),
        hits(sink, pieceLength(stepLength)),
        start(rangeStart),
        step(stepLength) {}

  // False when the file ended early (it shrank since it was opened).
  bool scan(int64_t from, int64_t to) {
    int64_t p = from + firstOnStep(from, start, step);
    const int64_t piece = pieceLength(step);
    while (p < to) {
      int64_t count = to - p < piece ? to - p : piece;
      const uint8_t* bytes = window.values(p, count);
      if (!bytes) return false;
      int32_t* out = hits.reserve(static_cast<size_t>(count));
      hits.commit(finder.find(bytes, count, 0, step, p, out));
      p += count;  // a whole piece is a multiple of the step
    }
    return true;
  }

 private:
  // The most positions of one read that end on a step (a step is below
  // 32768, far less than a window).
  static int64_t pieceLength(int32_t step) { return ScanWindow::largestWindow / step * step; }

  ScanWindow window;
  ValueFinder finder;
  HitBuffer hits;
  int64_t start;
  int32_t step;
};

}  // namespace

void scanForValue(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                  int32_t step, OffsetSink& sink) {
  if (n < 1 || step < 1 || start < 0) return;
  if (end > static_cast<int64_t>(file.fileLen) - n + 1) end = static_cast<int64_t>(file.fileLen) - n + 1;
  if (start >= end) return;
  if (sink.restricted())
    scanCandidates(file, pattern, n, start, end, step, sink);
  else
    scanWholeRange(file, pattern, n, start, end, step, sink);
}

void scanAroundCandidates(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                          int32_t step, int64_t drift, OffsetSink& sink) {
  if (n < 1 || step < 1 || start < 0 || drift < 0) return;
  if (end > static_cast<int64_t>(file.fileLen) - n + 1) end = static_cast<int64_t>(file.fileLen) - n + 1;
  if (start >= end) return;
  RegionSearch regions(file, pattern, n, start, step, sink);
  int64_t lo = -1, hi = -1;  // the merged window not yet searched
  bool fileEnded = false;
  const int64_t firstCandidate = start - drift > 0 ? start - drift : 0;
  const int64_t pastCandidates = end + drift < (int64_t(1) << 31) ? end + drift : (int64_t(1) << 31);
  bool goOn = forEachCandidate(sink, firstCandidate, pastCandidates, 1, [&](int32_t c) {
    int64_t from = c - drift > start ? c - drift : start;
    int64_t to = c + drift + 1 < end ? c + drift + 1 : end;
    if (from >= to) return true;
    if (lo >= 0 && from <= hi) {
      if (to > hi) hi = to;
      return true;
    }
    if (lo >= 0 && !regions.scan(lo, hi)) {
      fileEnded = true;
      return false;
    }
    lo = from;
    hi = to;
    return true;
  });
  if (goOn && !fileEnded && lo >= 0) regions.scan(lo, hi);
}

void searchCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f = in.slotFile(args.a[1]);
  if (!f) return;
  DataValue v = parseData(args.a[2]);
  if (refuseBeyond32Bits(v, args.a[2], in.frontend)) return in.note(CommandOutcome::Refused);
  if (v.length == 0) {
    in.refusef(lngStr(txt::noSearchValue), args.a[2]);
    return;
  }
  if (!in.parseOptions(3)) return;
  Options& o = in.options;
  reportMisfit(v, args.a[2], shapeValue(v, o.optDataSize, o.optMotorola != 0), in.frontend);
  in.logf(lngStr(txt::searchingValue), static_cast<long>(v.length));  // the size really searched for
  if (o.optDrift != 0 && !o.optAnd) in.log(lngStr(txt::driftNeedsAnd));

  ScanPass pass(in, args.a[1], v.length, f->fileLen);
  // Exclusive end: the last offset at which the value still fits is examined.
  int64_t fullEnd = static_cast<int64_t>(f->fileLen) - v.length + 1;
  int64_t end = fullEnd;
  if (o.optStop != 0 && o.optStop >= o.optStart && o.optStop <= fullEnd) end = o.optStop;
  o.optStop = static_cast<int32_t>(end);
  if (end > o.optStart) in.offsets.warnIfRoomShort((end - o.optStart + o.optStep - 1) / o.optStep);
  if (o.optAnd && o.optDrift > 0 && pass.sink().restricted())
    scanAroundCandidates(*f, v.bytes, v.length, o.optStart, end, o.optStep, o.optDrift, pass.sink());
  else
    scanForValue(*f, v.bytes, v.length, o.optStart, end, o.optStep, pass.sink());
  pass.end();
}

}  // namespace brenmarrow
