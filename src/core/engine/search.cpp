// The "search" / "find" command and the scan behind it.
#include "core/engine/search.h"

#include <cstring>
#include <memory>

#include "core/data_value.h"
#include "core/engine/commands.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_window.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/read_fully.h"
#include "core/support/out_str.h"

namespace brenmarrow {

namespace {

// Finds the occurrences of a pattern in one block. The first byte is looked
// for with memchr, which is fastest while it is rare; when it turns out to be
// common (many false starts), the rest of the block goes to memmem, whose
// cost does not grow with the number of false starts.
class BlockMatcher {
 public:
  BlockMatcher(const uint8_t* bytes, int32_t count) : pattern(bytes), n(count) {}

  // The first occurrence starting at an index in [from, positions) of the
  // block data (which holds positions + n - 1 bytes), or -1.
  int64_t next(const uint8_t* data, int64_t from, int64_t positions) {
    if (from >= positions) return -1;
    if (useMemmem) {
      const void* hit = memmem(data + from, positions - from + n - 1, pattern, n);
      return hit ? static_cast<const uint8_t*>(hit) - data : -1;
    }
    while (from < positions) {
      const void* first = std::memchr(data + from, pattern[0], positions - from);
      if (!first) return -1;
      int64_t at = static_cast<const uint8_t*>(first) - data;
      if (n == 1 || std::memcmp(data + at + 1, pattern + 1, n - 1) == 0) return at;
      from = at + 1;
      if (++falseStarts > 64 && falseStarts * 64 > from) {
        useMemmem = true;
        return next(data, from, positions);
      }
    }
    return -1;
  }

  void startBlock() {
    falseStarts = 0;
    useMemmem = false;
  }

 private:
  const uint8_t* pattern;
  int32_t n;
  int64_t falseStarts = 0;
  bool useMemmem = false;
};

int64_t alignUp(int64_t p, int64_t start, int64_t step) {
  int64_t rest = (p - start) % step;
  return rest == 0 ? p : p + (step - rest);
}

// A narrowing pass keeps only offsets of the previous list, so only those
// are looked at.
void scanCandidates(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                    int32_t step, OffsetSink& sink) {
  ScanWindow window(file.descriptor(), file.fileLen, n);
  forEachCandidate(sink, start, end, step, [&](int32_t c) {
    const uint8_t* bytes = window.at(c);
    if (!bytes) return false;
    if (bytes[0] == pattern[0] && std::memcmp(bytes + 1, pattern + 1, n - 1) == 0) sink.add(c);
    return true;
  });
}

}  // namespace

void scanForValue(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                  int32_t step, OffsetSink& sink) {
  if (n < 1 || step < 1 || start < 0) return;
  if (end > static_cast<int64_t>(file.fileLen) - n + 1) end = static_cast<int64_t>(file.fileLen) - n + 1;
  if (start >= end) return;
  if (sink.restricted()) {
    scanCandidates(file, pattern, n, start, end, step, sink);
    return;
  }
  std::unique_ptr<uint8_t[]> block(new uint8_t[scanBlockSize + n - 1]);
  BlockMatcher matcher(pattern, n);
  for (int64_t blockStart = start; blockStart < end; blockStart += scanBlockSize) {
    int64_t positions = end - blockStart < scanBlockSize ? end - blockStart : scanBlockSize;
    int64_t want = positions + n - 1;
    int64_t got = readFully(file.descriptor(), block.get(), want, blockStart);
    if (got < want) positions = got - n + 1;  // the file shrank since it was opened
    matcher.startBlock();
    for (int64_t i = alignUp(blockStart, start, step) - blockStart;;) {
      int64_t at = matcher.next(block.get(), i, positions);
      if (at < 0) break;
      int64_t p = blockStart + at;
      if ((p - start) % step == 0) sink.add(static_cast<int32_t>(p));
      i = alignUp(p + 1, start, step) - blockStart;
    }
    if (got < want) break;
  }
}

void searchCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f = in.slotFile(args.a[1]);
  if (!f) return;
  DataValue v = parseData(args.a[2]);
  if (refuseBeyond32Bits(v, args.a[2], in.frontend)) return;
  if (v.length == 0) {
    in.logf(lngStr(42), args.a[2]);
    return;
  }
  if (!in.parseOptions(3)) return;
  Options& o = in.options;
  reportMisfit(v, args.a[2], shapeValue(v, o.optDataSize, o.optMotorola != 0), in.frontend);
  in.logf(lngStr(43), static_cast<long>(v.length));  // the size really searched for

  // What the list is made from: a put at one of its offsets writes this width.
  ListInfo info;
  info.slot = args.a[1].asLong();
  info.width = v.length;
  info.motorola = o.optMotorola != 0;
  info.fileLength = f->fileLen;
  if (o.optAnd)
    in.offsets.startAnd(info);
  else
    in.offsets.startNew(info);
  // Exclusive end: the last offset at which the value still fits is examined.
  int64_t fullEnd = static_cast<int64_t>(f->fileLen) - v.length + 1;
  int64_t end = fullEnd;
  if (o.optStop != 0 && o.optStop >= o.optStart && o.optStop <= fullEnd) end = o.optStop;
  o.optStop = static_cast<int32_t>(end);
  RecorderSink sink(in.offsets);
  scanForValue(*f, v.bytes, v.length, o.optStart, end, o.optStep, sink);
  in.offsets.finish();
}

}  // namespace brenmarrow
