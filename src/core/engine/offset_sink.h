// Where a scan reports its hits: offsets of 0 or more, strictly ascending.
#pragma once

#include <cstdint>

#include "core/offset_recorder.h"

namespace brenmarrow {

class OffsetSink {
 public:
  virtual ~OffsetSink() = default;
  virtual void add(int32_t off) = 0;
  // True when add keeps only some offsets, which candidates names: a scan
  // then looks at those alone instead of at every offset.
  virtual bool restricted() const { return false; }
  // Up to max of the next offsets, ascending and of at least from, that add
  // may keep; 0 when none is left.
  virtual int candidates(int32_t, int32_t*, int) { return 0; }
};

// Records the hits of a pass into the offset lists.
class RecorderSink : public OffsetSink {
 public:
  explicit RecorderSink(OffsetRecorder& r) : recorder(r) {}
  void add(int32_t off) override { recorder.add(off); }
  bool restricted() const override { return recorder.narrowing(); }
  int candidates(int32_t from, int32_t* out, int max) override { return recorder.candidates(from, out, max); }

 private:
  OffsetRecorder& recorder;
};

// Scans read files in blocks of this size (plus the bytes that a value at a
// block's last position reaches into the next), never through the chunk cache.
constexpr int64_t scanBlockSize = 1 << 20;

// How many candidates a narrowing scan asks for at a time.
constexpr int candidateBatch = 1024;

// Calls visit(c) for the candidates c of sink in [start, end) that lie a
// multiple of step away from start, strictly ascending, until visit returns
// false. A list out of order or with repeats has each offset visited once,
// as a scan would. A template, so that visit inlines into the walk.
template <class Visit>
void forEachCandidate(OffsetSink& sink, int64_t start, int64_t end, int32_t step, Visit&& visit) {
  int32_t batch[candidateBatch];
  for (int64_t p = start; p < end;) {
    int count = sink.candidates(static_cast<int32_t>(p), batch, candidateBatch);
    if (count == 0) return;
    // batch[0] >= p, so every batch moves p on.
    int64_t next = p;
    for (int i = 0; i < count; ++i) {
      int32_t c = batch[i];
      if (c < next) continue;
      if (c >= end) return;
      next = static_cast<int64_t>(c) + 1;
      if (step != 1 && (c - start) % step != 0) continue;
      if (!visit(c)) return;
    }
    p = next;
  }
}

}  // namespace brenmarrow
