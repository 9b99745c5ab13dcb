// The "search" / "find" command and the scans behind it.
#include "core/engine/search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/data_value.h"
#include "core/engine/block_scan.h"
#include "core/engine/change_search.h"
#include "core/engine/commands.h"
#include "core/engine/data_word.h"
#include "core/engine/follow_scan.h"
#include "core/engine/follow_source.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_pass.h"
#include "core/engine/scan_window.h"
#include "core/engine/value_finder.h"
#include "core/engine/widest_gap.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "core/value_kinds.h"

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

// Counts the previous offsets near which a drift scan keeps an offset (at
// most drift away). Candidates come ascending, each before the scan has
// passed its window; the hits of the windows come ascending, piece by
// piece. A candidate with a hit at most drift below it is near at once;
// the others wait for the next hits or for the scan to pass their window.
class NearCount {
 public:
  explicit NearCount(int64_t driftLength) : drift(driftLength) {}

  void candidate(int64_t c) {
    if (lastHit >= c - drift)  // and lastHit <= c + drift: the scan has not passed c's window
      ++near;
    else
      waiting.push_back(c);
  }

  // Several ascending candidates none of which the scan has reached: the
  // one at a time form of a batch whose windows all join.
  void candidates(const int32_t* cands, int count) {
    int i = 0;
    while (i < count && lastHit >= cands[i] - drift) {
      ++near;
      ++i;
    }
    waiting.insert(waiting.end(), cands + i, cands + count);
  }

  void hits(const int32_t* h, size_t count) {
    if (count == 0) return;
    if (next < waiting.size() && widestGap(h, static_cast<int64_t>(count)) <= 2 * drift + 1) {
      decideWhereHitsLeaveNoRoom(h, count);
      return;
    }
    size_t j = 0;
    for (; next < waiting.size(); ++next) {
      const int64_t c = waiting[next];
      while (j < count && h[j] < c - drift) ++j;
      if (j == count) break;  // the hits to come decide it
      if (h[j] <= c + drift) ++near;
    }
    lastHit = h[count - 1];
    dropDecided();
  }

  // Every position of the range below p has been scanned: a waiting
  // candidate whose window lies below p has no hit near it.
  void passed(int64_t p) {
    while (next < waiting.size() && waiting[next] + drift < p) ++next;
    dropDecided();
  }

  int64_t count() const { return near; }

 private:
  // No window fits between two of the hits h (consecutive hits at most
  // 2 * drift + 1 apart): a waiting candidate whose window lies below the
  // first hit has no hit near it (it has none before these either), one
  // whose window reaches the hits has one, and the rest wait on.
  void decideWhereHitsLeaveNoRoom(const int32_t* h, size_t count) {
    const int64_t first = h[0], last = h[count - 1];
    auto from = waiting.begin() + static_cast<std::ptrdiff_t>(next);
    auto reaching = std::partition_point(from, waiting.end(), [&](int32_t c) { return c + drift < first; });
    auto past = std::partition_point(reaching, waiting.end(), [&](int32_t c) { return c - drift <= last; });
    near += past - reaching;
    next = static_cast<size_t>(past - waiting.begin());
    lastHit = last;
    dropDecided();
  }

  void dropDecided() {
    if (next == waiting.size()) {
      waiting.clear();
      next = 0;
    }
  }

  int64_t drift;
  int64_t lastHit = INT64_MIN / 2;
  int64_t near = 0;
  std::vector<int32_t> waiting;  // ascending, from index next on
  size_t next = 0;
};

// Looks for the value in merged windows [from, to) of positions, each read
// in pieces of at most a scan window, and tells nearCount of every hit.
class RegionSearch {
 public:
  RegionSearch(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t rangeStart, int32_t stepLength,
               OffsetSink& sink, NearCount& nearCount)
      : window(file.descriptor(), file.fileLen, n, ValueFinder::padding),
        finder(pattern, n),
        hits(sink, pieceLength(stepLength)),
        near(nearCount),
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
      const size_t found = finder.find(bytes, count, 0, step, p, out);
      near.hits(out, found);
      hits.commit(found);
      p += count;  // a whole piece is a multiple of the step
    }
    near.passed(to);
    return true;
  }

 private:
  // The most positions of one read that end on a step (a step is below
  // 32768, far less than a window).
  // At most a batch of hits, so that they are written from the core's own
  // cache.
  static int64_t pieceLength(int32_t step) { return static_cast<int64_t>(hitBatch) / step * step; }

  ScanWindow window;
  ValueFinder finder;
  HitBuffer hits;
  NearCount& near;
  int64_t start;
  int32_t step;
};

// The windows of a drift scan, merged as the candidates come: the part of
// the merged window not yet searched is [lo, hi). It is searched when the
// next window leaves a gap, and at the end of each batch of candidates, so
// that no candidate waits longer than a batch and a list whose windows
// cover the whole range is searched in one sweep, piece after piece.
class DriftWindows {
 public:
  DriftWindows(RegionSearch& r, NearCount& n, int64_t rangeStart, int64_t rangeEnd, int64_t driftLength)
      : regions(r), near(n), start(rangeStart), end(rangeEnd), drift(driftLength) {}

  // False when the file ended early.
  bool take(const int32_t* cands, int count) {
    int i = 0;
    while (i < count) {
      if (!takeOne(cands[i++])) return false;
      // The run that follows, each window joining the one before it,
      // none cut by the range's ends, only moves the merged window's end.
      const int runEnd = static_cast<int>(firstGapAbove(cands, i, count, 2 * drift + 1));
      if (runEnd > i && cands[i] - drift >= start && cands[runEnd - 1] + drift + 1 <= end) {
        hi = std::max(hi, int64_t(cands[runEnd - 1]) + drift + 1);
        near.candidates(cands + i, runEnd - i);
        i = runEnd;
      } else {
        for (; i < runEnd; ++i)
          if (!takeOne(cands[i])) return false;
      }
    }
    return searchPending();
  }

 private:
  bool takeOne(int64_t c) {
    const int64_t from = c - drift > start ? c - drift : start;
    const int64_t to = c + drift + 1 < end ? c + drift + 1 : end;
    if (from >= to) return true;  // a window outside the range: nothing near it
    if (from > hi) {
      if (!searchPending()) return false;
      lo = from;
    }
    if (to > hi) hi = to;
    near.candidate(c);
    return true;
  }

  bool searchPending() {
    if (lo < hi && !regions.scan(lo, hi)) return false;
    lo = hi;
    return true;
  }

  RegionSearch& regions;
  NearCount& near;
  int64_t start, end, drift;
  int64_t lo = -1, hi = -1;
};

// An automatic width wider than needed (40000 takes 4 bytes) misses a
// game's narrower field: says which narrower unsigned width also holds it.
void hintNarrowerWidth(Interpreter& in, const XStr& word, const DataValue& v) {
  if (!v.isNumber || v.sized || v.number < 0) return;
  for (int i = 0; i < valueKindCount(); ++i) {
    const ValueKind& kind = valueKindAt(i);
    if (kind.kind != ValueClass::integer || kind.width >= v.length() || !kind.sizeLetters[0]) continue;
    if (kind.width < 8 && v.number >= (int64_t(1) << (8 * kind.width))) continue;
    in.logf(lngStr(txt::alsoFitsNarrower), word, byteCountText(kind.width), word + XStr(kind.sizeLetters[0]));
    return;
  }
}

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
  NearCount near(drift);
  RegionSearch regions(file, pattern, n, start, step, sink, near);
  DriftWindows windows(regions, near, start, end, drift);
  bool fileEnded = false;
  const int64_t firstCandidate = start - drift > 0 ? start - drift : 0;
  const int64_t pastCandidates = end + drift < (int64_t(1) << 31) ? end + drift : (int64_t(1) << 31);
  bool done = forEachCandidateBatch(sink, firstCandidate, pastCandidates, 1, [&](const int32_t* cands, int count) {
    fileEnded = !windows.take(cands, count);
    return !fileEnded;
  });
  if (done) sink.keptNear(near.count());
}

namespace {

// A narrowing pass over a file that changed since the previous pass's
// snapshot looks for the value where each previous offset's data went.
// False when it did not (no snapshot, the file as it was, or too little in
// common, which the log says): the pass then narrows at the same offsets.
bool narrowFollowingMovedData(Interpreter& in, ScanPass& pass, HexFile& file, const DataValue& v, int64_t end) {
  FollowSource source;
  const int slot = in.lastNamedSlot();
  switch (source.open(pass.previousSnapshot(), file, slot)) {
    case FollowSource::NoSnapshot:
      return false;
    case FollowSource::SharesLittle:
      in.logf(lngStr(txt::followSharesLittle), slot);
      return false;
    case FollowSource::Ready:
      break;
  }
  if (source.unchanged()) return false;
  const Options& o = in.options;
  FollowRange range;
  range.start = o.optStart;
  range.end = end;
  range.step = o.optStep;
  range.drift = o.optDrift;
  const int n = v.length();
  FollowReport report = followList(pass.sink(), AlignedPlaces{source.alignment()}, source.now(), source.then(), n, range,
                                   [&](const FollowedValue& at) { return std::memcmp(at.now, v.bytes.data(), n) == 0; });
  if (report.followed > 0) in.offsets.noteFollowed(report.followed, describeMoves(report.moves));
  return true;
}

}  // namespace

void searchCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f = in.slotFile(args.a[1]);
  if (!f) return;
  ChangeTest change;
  if (parseChangeWord(args.a[2], change)) {
    searchForChanges(in, args, *f, change);
    return;
  }
  DataValue v;
  if (!readDataWord(in, args.a[2], 3, XStr::format(lngStr(txt::noSearchValue), args.a[2]), v)) return;
  Options& o = in.options;
  shapeForCommand(in, args.a[2], o.optDataSize, v);
  // The bytes really searched for, after size and byte order.
  in.logf(lngStr(txt::lookingForBytes), hexBytes(v.bytes.data(), v.length()), byteCountText(v.length()));
  if (o.optDataSize == 0) hintNarrowerWidth(in, args.a[2], v);
  if (o.optDrift != 0 && !o.optAnd) in.log(lngStr(txt::driftNeedsAnd));

  ScanPass pass(in, args.a[1], v.length(), f->fileLen, v.isNumber ? ValueClass::integer : ValueClass::text,
                v.bytes);
  // Exclusive end: the last offset at which the value still fits is examined.
  int64_t fullEnd = static_cast<int64_t>(f->fileLen) - v.length() + 1;
  int64_t end = fullEnd;
  if (o.optStop != 0 && o.optStop >= o.optStart && o.optStop <= fullEnd) end = o.optStop;
  o.optStop = static_cast<int32_t>(end);
  if (end > o.optStart) in.offsets.warnIfRoomShort((end - o.optStart + o.optStep - 1) / o.optStep);
  const bool followed = o.optAnd && pass.sink().restricted() && !in.hasFlag("nofollow", 3) &&
                        narrowFollowingMovedData(in, pass, *f, v, end);
  if (!followed) {
    if (o.optAnd && o.optDrift > 0 && pass.sink().restricted())
      scanAroundCandidates(*f, v.bytes.data(), v.length(), o.optStart, end, o.optStep, o.optDrift, pass.sink());
    else
      scanForValue(*f, v.bytes.data(), v.length(), o.optStart, end, o.optStep, pass.sink());
  }
  pass.end();
}

}  // namespace brenmarrow
