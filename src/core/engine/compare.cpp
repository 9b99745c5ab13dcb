// The "compare" / "comp" / "cmp" command and the scans behind it. The
// relation, the width and the byte order are chosen once per pass: each
// combination is a scan of its own, compiled with the relation inlined.
#include "core/engine/compare.h"

#include <cstring>

#include "core/engine/block_scan.h"
#include "core/engine/commands.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_pass.h"
#include "core/engine/scan_window.h"
#include "core/engine/step_aligner.h"
#include "core/engine/vector_hits.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

template <int Width>
struct Unsigned;
template <>
struct Unsigned<2> {
  using type = uint16_t;
};
template <>
struct Unsigned<4> {
  using type = uint32_t;
};

// The signed value of Width bytes at at, low byte first unless HighFirst.
template <int Width, bool HighFirst>
int32_t valueAt(const uint8_t* at) {
  if (Width == 1) return static_cast<int8_t>(at[0]);
  using U = typename Unsigned<Width == 1 ? 2 : Width>::type;
  U v;
  std::memcpy(&v, at, sizeof v);
  if (HighFirst) v = Width == 2 ? static_cast<U>(__builtin_bswap16(static_cast<uint16_t>(v)))
                                : static_cast<U>(__builtin_bswap32(static_cast<uint32_t>(v)));
  return Width == 2 ? static_cast<int32_t>(static_cast<int16_t>(v)) : static_cast<int32_t>(v);
}

template <int Width, CompareOp Op, bool HighFirst>
struct Relation {
  static constexpr int width = Width;
  static constexpr CompareOp op = Op;
  static constexpr bool highFirst = HighFirst;
  static bool holds(const uint8_t* a, const uint8_t* b) {
    int32_t x1 = valueAt<Width, HighFirst>(a);
    int32_t x2 = valueAt<Width, HighFirst>(b);
    switch (Op) {
      case opLess: return x1 < x2;
      case opLessEqual: return x1 <= x2;
      case opEqual: return x1 == x2;
      case opGreaterEqual: return x1 >= x2;
      case opGreater: return x1 > x2;
      case opNotEqual: return x1 != x2;
      default: return false;
    }
  }
};

// Equal bytes never satisfy these, so only positions near a differing byte
// need to be looked at while differences are rare.
constexpr bool needsDifference(CompareOp op) { return op == opLess || op == opGreater || op == opNotEqual; }

// Past this share of differing positions, the look for the next difference
// costs more than examining every position.
constexpr int64_t denseDifferenceRatio = 16;
constexpr int64_t differencesBeforeJudging = 64;

// The first index in [from, limit) where the two blocks differ, or limit.
int64_t firstDifference(const uint8_t* a, const uint8_t* b, int64_t from, int64_t limit) {
  int64_t i = from;
  for (; i + 32 <= limit; i += 32) {
    uint64_t x[4], y[4];
    std::memcpy(x, a + i, 32);
    std::memcpy(y, b + i, 32);
    if (((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) != 0) break;
  }
  for (; i + 8 <= limit; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return i + __builtin_ctzll(x ^ y) / 8;  // little-endian: lowest differing byte
  }
  for (; i < limit; ++i)
    if (a[i] != b[i]) return i;
  return limit;
}

// Every index from, from + step, ... below positions, hits kept by moving
// the end of the list: no branch on the relation.
template <class R>
size_t compareEvery(const uint8_t* a, const uint8_t* b, int64_t positions, int64_t from, int32_t step, int64_t base,
                    int32_t* out) {
  size_t k = 0;
  for (int64_t i = from; i < positions; i += step) {
    out[k] = static_cast<int32_t>(base + i);
    k += R::holds(a + i, b + i);
  }
  return k;
}

// The hits of one block: positions [0, positions) of a and b, each holding
// positions + width - 1 bytes; first is the first index on a step.
template <class R>
size_t compareBlock(const uint8_t* a, const uint8_t* b, int64_t positions, int64_t first, int32_t step,
                    int64_t base, int32_t* out) {
  if (step == 1) {
    // Every position a vector at a time, whatever the share of differences;
    // the loops below take what the vector scan leaves.
    const VectorPart part = vectorScans().compareValues(a, b, positions, R::width, R::op, R::highFirst, base, out);
    if (part.done > 0) return part.hits + compareEvery<R>(a, b, positions, part.done, step, base, out + part.hits);
  }
  if (!needsDifference(R::op)) return compareEvery<R>(a, b, positions, first, step, base, out);
  constexpr int reach = R::width - 1;
  const int64_t limit = positions + reach;
  StepAligner aligner(first, step);
  size_t k = 0;
  int64_t differences = 0;
  for (int64_t i = first; i < positions;) {
    int64_t d = firstDifference(a, b, i, limit);
    if (d >= limit) break;
    // The first examined position whose value covers byte d.
    int64_t p = aligner.nextFrom(d - reach > i ? d - reach : i);
    if (p > d) {
      i = p;
      continue;
    }
    if (p >= positions) break;
    out[k] = static_cast<int32_t>(base + p);
    k += R::holds(a + p, b + p);
    i = p + step;
    if (++differences > differencesBeforeJudging && differences * denseDifferenceRatio > i - first)
      return k + compareEvery<R>(a, b, positions, aligner.nextFrom(i), step, base, out + k);
  }
  return k;
}

template <class R>
void compareWholeRange(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, int32_t step,
                       OffsetSink& sink) {
  BlockScan blocks(f1.descriptor(), f2.descriptor(), start, end, R::width, 0);
  HitBuffer hits(sink, scanBlockSize);
  const int64_t total = (end - start + step - 1) / step;
  while (blocks.next()) {
    int64_t rest = step == 1 ? 0 : (blocks.blockStart() - start) % step;
    int64_t first = rest == 0 ? 0 : step - rest;
    int32_t* out = hits.reserve(scanBlockSize);
    hits.commit(compareBlock<R>(blocks.first(), blocks.second(), blocks.positions(), first, step,
                                blocks.blockStart(), out));
    hits.flush();
    if (!sink.sliceDone((blocks.covered() + step - 1) / step, total)) return;
  }
}

// A narrowing pass keeps only offsets of the previous list, so only those
// are looked at.
template <class R>
void compareCandidates(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, int32_t step,
                       OffsetSink& sink) {
  ScanWindow w1(f1.descriptor(), f1.fileLen, R::width);
  ScanWindow w2(f2.descriptor(), f2.fileLen, R::width);
  HitBuffer hits(sink, hitBatch);
  forEachCandidateBatch(sink, start, end, step, [&](const int32_t* cands, int count) {
    int32_t* out = hits.reserve(static_cast<size_t>(count));
    size_t kept = 0;
    bool inFiles = true;
    // A batch that lies in one window of each file is compared without a
    // bounds check per candidate: a dense list's batches nearly always do.
    const int64_t span = int64_t(cands[count - 1]) - cands[0] + 1;
    const uint8_t* a0 = span <= ScanWindow::largestWindow ? w1.values(cands[0], span) : nullptr;
    const uint8_t* b0 = a0 ? w2.values(cands[0], span) : nullptr;
    if (b0) {
      const int32_t first = cands[0];
      for (int i = 0; i < count; ++i) {
        out[kept] = cands[i];
        kept += R::holds(a0 + (cands[i] - first), b0 + (cands[i] - first));
      }
      hits.commit(kept);
      return true;
    }
    for (int i = 0; i < count; ++i) {
      const uint8_t* a = w1.at(cands[i]);
      const uint8_t* b = w2.at(cands[i]);
      if (!a || !b) {
        inFiles = false;  // a file shrank since it was opened
        break;
      }
      out[kept] = cands[i];
      kept += R::holds(a, b);
    }
    hits.commit(kept);
    return inFiles;
  });
}

// Calls visit with the Relation of op, width and byte order.
template <int Width, bool HighFirst, class Visit>
bool withOperator(CompareOp op, Visit&& visit) {
  switch (op) {
    case opLess: visit(Relation<Width, opLess, HighFirst>()); return true;
    case opLessEqual: visit(Relation<Width, opLessEqual, HighFirst>()); return true;
    case opEqual: visit(Relation<Width, opEqual, HighFirst>()); return true;
    case opGreaterEqual: visit(Relation<Width, opGreaterEqual, HighFirst>()); return true;
    case opGreater: visit(Relation<Width, opGreater, HighFirst>()); return true;
    case opNotEqual: visit(Relation<Width, opNotEqual, HighFirst>()); return true;
    default: return false;
  }
}

template <class Visit>
bool withRelation(int width, CompareOp op, bool highByteFirst, Visit&& visit) {
  switch (width) {
    case 1: return withOperator<1, false>(op, visit);  // one byte has no order
    case 2: return highByteFirst ? withOperator<2, true>(op, visit) : withOperator<2, false>(op, visit);
    case 4: return highByteFirst ? withOperator<4, true>(op, visit) : withOperator<4, false>(op, visit);
    default: return false;
  }
}

}  // namespace

void compareRange(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, CompareOp op, int32_t step,
                  int width, bool highByteFirst, OffsetSink& sink) {
  if (step < 1 || start < 0) return;
  int64_t shorter = f1.fileLen < f2.fileLen ? f1.fileLen : f2.fileLen;
  if (end > shorter - width + 1) end = shorter - width + 1;
  if (start >= end) return;
  withRelation(width, op, highByteFirst, [&](auto relation) {
    using R = decltype(relation);
    if (sink.restricted())
      compareCandidates<R>(start, end, f1, f2, step, sink);
    else
      compareWholeRange<R>(start, end, f1, f2, step, sink);
  });
}

void compareCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f1 = in.slotFile(args.a[1]);
  HexFile* f2 = in.slotFile(args.a[3]);
  if (!f1) {
    in.refusef(lngStr(txt::firstFileNotOpen), args.a[1]);
    return;
  }
  if (!f2) {
    in.refusef(lngStr(txt::secondFileNotOpen), args.a[3]);
    return;
  }
  // A slot equals itself everywhere: the pass would only replace the list.
  if (f1 == f2) {
    in.refusef(lngStr(txt::compareWithItself), in.slotNumber(args.a[1]));
    return;
  }
  CompareOp op = operatorNamedBy(args.a[2], in.settings.lameSigns);
  if (op == opNone) {
    in.refusef(lngStr(txt::unknownOperator), args.a[2]);
    return;
  }
  if (!in.parseOptions(4)) return;
  in.logf(lngStr(txt::comparing), f1->fileName, operatorText(op), f2->fileName);

  Options& o = in.options;
  if (o.optDataSize == 0) o.optDataSize = 2;
  ScanPass pass(in, args.a[1], o.optDataSize, f1->fileLen);
  // Exclusive end: only values that lie wholly inside both files.
  int64_t shorter = f1->fileLen < f2->fileLen ? f1->fileLen : f2->fileLen;
  int64_t fullEnd = shorter - o.optDataSize + 1;
  int64_t end = fullEnd;
  if (o.optStop != 0 && o.optStop > o.optStart && o.optStop < fullEnd) end = o.optStop;
  if (end > o.optStart) in.offsets.warnIfRoomShort((end - o.optStart + o.optStep - 1) / o.optStep);
  compareRange(o.optStart, end, *f1, *f2, op, o.optStep, o.optDataSize, o.optMotorola != 0, pass.sink());
  pass.end();
}

}  // namespace brenmarrow
