// The "compare" / "comp" / "cmp" command and the scan behind it.
#include "core/engine/compare.h"

#include <cstring>
#include <memory>

#include "core/engine/commands.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_window.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/read_fully.h"
#include "core/settings.h"
#include "core/support/out_str.h"

namespace brenmarrow {

namespace {

struct OperatorWord {
  const char* word;
  CompareOp op;
  bool lame;  // an alternative spelling, accepted only with LameSigns
};

const OperatorWord operatorWords[] = {
    {"<", opLess, false},          {"<=", opLessEqual, false},   {"=<", opLessEqual, true},
    {"==", opEqual, false},        {"=", opEqual, true},         {">=", opGreaterEqual, false},
    {"=>", opGreaterEqual, true},  {">", opGreater, false},      {"!=", opNotEqual, false},
    {"<>", opNotEqual, true},
};

template <int Width>
struct SignedOf;
template <>
struct SignedOf<1> {
  using type = int8_t;
};
template <>
struct SignedOf<2> {
  using type = int16_t;
};
template <>
struct SignedOf<4> {
  using type = int32_t;
};

// The signed value of Width bytes, low byte first.
template <int Width>
typename SignedOf<Width>::type valueAt(const uint8_t* at) {
  uint32_t v = 0;
  for (int i = Width - 1; i >= 0; --i) v = (v << 8) | at[i];
  return static_cast<typename SignedOf<Width>::type>(v);
}

template <CompareOp Op, class T>
bool holds(T x1, T x2) {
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

// Equal bytes never satisfy these, so only positions near a differing byte
// need to be looked at.
constexpr bool needsDifference(CompareOp op) { return op == opLess || op == opGreater || op == opNotEqual; }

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

// The hits of one block: positions [0, positions) of a and b, each holding
// positions + Width - 1 bytes; first is the first index that is a multiple
// of step away from the scan's start.
template <int Width, CompareOp Op>
void compareBlock(const uint8_t* a, const uint8_t* b, int64_t positions, int64_t first, int64_t step,
                  int64_t blockStart, OffsetSink& sink) {
  if (!needsDifference(Op)) {
    for (int64_t i = first; i < positions; i += step)
      if (holds<Op>(valueAt<Width>(a + i), valueAt<Width>(b + i))) sink.add(static_cast<int32_t>(blockStart + i));
    return;
  }
  const int64_t limit = positions + Width - 1;
  for (int64_t i = first; i < positions;) {
    int64_t d = firstDifference(a, b, i, limit);
    if (d >= limit) return;
    // The first examined position whose value covers byte d.
    int64_t p = d - (Width - 1) > i ? d - (Width - 1) : i;
    p += (step - (p - first) % step) % step;
    if (p > d) {
      i = p;
      continue;
    }
    if (p >= positions) return;
    if (holds<Op>(valueAt<Width>(a + p), valueAt<Width>(b + p))) sink.add(static_cast<int32_t>(blockStart + p));
    i = p + step;
  }
}

using BlockComparer = void (*)(const uint8_t*, const uint8_t*, int64_t, int64_t, int64_t, int64_t, OffsetSink&);

template <int Width>
BlockComparer comparerFor(CompareOp op) {
  switch (op) {
    case opLess: return compareBlock<Width, opLess>;
    case opLessEqual: return compareBlock<Width, opLessEqual>;
    case opEqual: return compareBlock<Width, opEqual>;
    case opGreaterEqual: return compareBlock<Width, opGreaterEqual>;
    case opGreater: return compareBlock<Width, opGreater>;
    case opNotEqual: return compareBlock<Width, opNotEqual>;
    default: return nullptr;
  }
}

bool relationHolds(CompareOp op, int width, const uint8_t* a, const uint8_t* b) {
  int32_t x1 = width == 1 ? valueAt<1>(a) : width == 2 ? valueAt<2>(a) : valueAt<4>(a);
  int32_t x2 = width == 1 ? valueAt<1>(b) : width == 2 ? valueAt<2>(b) : valueAt<4>(b);
  switch (op) {
    case opLess: return holds<opLess>(x1, x2);
    case opLessEqual: return holds<opLessEqual>(x1, x2);
    case opEqual: return holds<opEqual>(x1, x2);
    case opGreaterEqual: return holds<opGreaterEqual>(x1, x2);
    case opGreater: return holds<opGreater>(x1, x2);
    case opNotEqual: return holds<opNotEqual>(x1, x2);
    default: return false;
  }
}

// A narrowing pass keeps only offsets of the previous list, so only those
// are looked at.
void compareCandidates(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, CompareOp op,
                       int32_t step, int width, OffsetSink& sink) {
  ScanWindow w1(f1.descriptor(), f1.fileLen, width);
  ScanWindow w2(f2.descriptor(), f2.fileLen, width);
  forEachCandidate(sink, start, end, step, [&](int32_t c) {
    const uint8_t* a = w1.at(c);
    const uint8_t* b = w2.at(c);
    if (!a || !b) return false;
    if (relationHolds(op, width, a, b)) sink.add(c);
    return true;
  });
}

BlockComparer comparerFor(int width, CompareOp op) {
  switch (width) {
    case 1: return comparerFor<1>(op);
    case 2: return comparerFor<2>(op);
    case 4: return comparerFor<4>(op);
    default: return nullptr;
  }
}

}  // namespace

CompareOp compareOperator(const XStr& word, bool lameSigns) {
  for (const OperatorWord& w : operatorWords)
    if (word == w.word && (lameSigns || !w.lame)) return w.op;
  return opNone;
}

const char* operatorText(CompareOp op) {
  static const char* const texts[] = {"", "<", "<=", "==", ">=", ">", "!="};
  return op >= opNone && op <= opNotEqual ? texts[op] : "";
}

void compareRange(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, CompareOp op, int32_t step,
                  int width, OffsetSink& sink) {
  BlockComparer compareBlockOf = comparerFor(width, op);
  if (!compareBlockOf || step < 1 || start < 0) return;
  int64_t shorter = f1.fileLen < f2.fileLen ? f1.fileLen : f2.fileLen;
  if (end > shorter - width + 1) end = shorter - width + 1;
  if (start >= end) return;
  if (sink.restricted()) {
    compareCandidates(start, end, f1, f2, op, step, width, sink);
    return;
  }
  std::unique_ptr<uint8_t[]> a(new uint8_t[scanBlockSize + width - 1]);
  std::unique_ptr<uint8_t[]> b(new uint8_t[scanBlockSize + width - 1]);
  for (int64_t blockStart = start; blockStart < end; blockStart += scanBlockSize) {
    int64_t positions = end - blockStart < scanBlockSize ? end - blockStart : scanBlockSize;
    int64_t want = positions + width - 1;
    int64_t gotA = readFully(f1.descriptor(), a.get(), want, blockStart);
    int64_t gotB = readFully(f2.descriptor(), b.get(), want, blockStart);
    int64_t got = gotA < gotB ? gotA : gotB;
    if (got < want) positions = got - width + 1;  // a file shrank since it was opened
    int64_t first = (step - (blockStart - start) % step) % step;
    compareBlockOf(a.get(), b.get(), positions, first, step, blockStart, sink);
    if (got < want) break;
  }
}

void compareCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f1 = in.slotFile(args.a[1]);
  HexFile* f2 = in.slotFile(args.a[3]);
  if (!f1) {
    in.logf(lngStr(44), args.a[1]);
    return;
  }
  if (!f2) {
    in.logf(lngStr(45), args.a[3]);
    return;
  }
  CompareOp op = compareOperator(args.a[2], in.settings.lameSigns);
  if (op == opNone) {
    in.logf(lngStr(46), args.a[2]);
    return;
  }
  if (!in.parseOptions(4)) return;
  in.logf(lngStr(47), f1->fileName, operatorText(op), f2->fileName);

  Options& o = in.options;
  if (o.optDataSize == 0) o.optDataSize = 2;
  ListInfo made;
  made.slot = in.slotNumber(args.a[1]);
  made.width = o.optDataSize;
  made.motorola = o.optMotorola != 0;
  made.fileLength = f1->fileLen;
  if (o.optAnd)
    in.offsets.startAnd(made);
  else
    in.offsets.startNew(made);
  // Exclusive end: only values that lie wholly inside both files.
  int64_t shorter = f1->fileLen < f2->fileLen ? f1->fileLen : f2->fileLen;
  int64_t fullEnd = shorter - o.optDataSize + 1;
  int64_t end = fullEnd;
  if (o.optStop != 0 && o.optStop > o.optStart && o.optStop < fullEnd) end = o.optStop;
  if (end > o.optStart) in.offsets.warnIfRoomShort((end - o.optStart + o.optStep - 1) / o.optStep);
  RecorderSink sink(in.offsets);
  compareRange(o.optStart, end, *f1, *f2, op, o.optStep, o.optDataSize, sink);
  in.offsets.finish();
}

}  // namespace brenmarrow
