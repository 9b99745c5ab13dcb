// Where a scan reports its hits: offsets of 0 or more, strictly ascending.
#pragma once

#include <cstdint>

#include "core/offset_recorder.h"

namespace brenmarrow {

class OffsetSink {
 public:
  virtual ~OffsetSink() = default;
  virtual void add(int32_t off) = 0;
  // True when add keeps only some offsets, which nextCandidate names: a
  // scan then looks at those alone instead of at every offset.
  virtual bool restricted() const { return false; }
  // The smallest offset of at least from that add may keep; false when none.
  virtual bool nextCandidate(int32_t from, int32_t& off) {
    off = from;
    return true;
  }
};

// Records the hits of a pass into the offset lists.
class RecorderSink : public OffsetSink {
 public:
  explicit RecorderSink(OffsetRecorder& r) : recorder(r) {}
  void add(int32_t off) override { recorder.add(off); }
  bool restricted() const override { return recorder.narrowing(); }
  bool nextCandidate(int32_t from, int32_t& off) override { return recorder.nextCandidate(from, off); }

 private:
  OffsetRecorder& recorder;
};

// Scans read files in blocks of this size (plus the bytes that a value at a
// block's last position reaches into the next), never through the chunk cache.
constexpr int64_t scanBlockSize = 1 << 20;

}  // namespace brenmarrow
