// Where a scan hands its hits, and how it learns which offsets a narrowing
// pass may keep and whether it should go on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/candidate_run.h"
#include "core/support/ascending_run.h"
#include "core/engine/step_aligner.h"

namespace brenmarrow {

class OffsetSink {
 public:
  virtual ~OffsetSink() = default;
  // The hits of one slice of the scan: offsets of 0 or more, strictly
  // ascending and above every offset handed before. In a narrowing pass
  // the scan has already checked them against the previous list.
  virtual void addKept(const int32_t* offs, size_t count) = 0;
  // True when only some offsets may be kept, which candidates names: a
  // scan then looks at those alone instead of at every offset.
  virtual bool restricted() const { return false; }
  // Up to max of the next offsets, ascending and of at least from, that the
  // pass may keep; none when none is left.
  virtual CandidateRun candidates(int32_t, int) { return CandidateRun(); }
  // Called after each slice of the scan with how far it has come (done of
  // total offsets of the range); false stops the scan at once.
  virtual bool sliceDone(int64_t, int64_t) { return true; }
};

// Collects hits and hands them to a sink in one call per batch.
class HitBuffer {
 public:
  HitBuffer(OffsetSink& s, size_t capacity) : sink(s), cap(capacity), buf(new int32_t[capacity]) {}
  ~HitBuffer() { flush(); }
  HitBuffer(const HitBuffer&) = delete;
  HitBuffer& operator=(const HitBuffer&) = delete;

  // Room for count (<= the capacity) more hits, written by the caller and
  // then taken with commit.
  int32_t* reserve(size_t count) {
    if (cap - used < count) flush();
    return buf.get() + used;
  }
  void commit(size_t count) { used += count; }
  void flush() {
    if (used != 0) sink.addKept(buf.get(), used);
    used = 0;
  }

 private:
  OffsetSink& sink;
  size_t cap;
  std::unique_ptr<int32_t[]> buf;
  size_t used = 0;
};

// Full scans read files in blocks of this size (plus the bytes that a value
// at a block's last position reaches into the next), never through the
// chunk cache; a block is also the slice after which progress is reported.
// A block and its hits stay in the core's own cache while they are looked at.
constexpr int64_t scanBlockSize = 256 * 1024;

// How many candidates a narrowing scan asks for at a time.
constexpr int candidateBatch = 8192;

// A narrowing scan hands its hits over in batches of up to this many, as
// many as the offset lists write with one system call, so that they are
// written from where they lie.
constexpr size_t hitBatch = 65536;

// A narrowing scan reports progress after this many bytes of the range or
// this many candidates, whichever comes first.
constexpr int64_t candidateSliceBytes = 1 << 20;
constexpr int candidateSliceCount = 16384;

// Calls visitBatch(cands, count) with the candidates of sink in [start,
// end) that lie a multiple of step away from start, batch by batch,
// strictly ascending, until visitBatch returns false; reports progress to
// the sink after each slice and stops when it says so. A list out of order
// or with repeats has each offset visited once, as a scan would. False when
// stopped. A template, so that the visit inlines into the walk.
template <class VisitBatch>
bool forEachCandidateBatch(OffsetSink& sink, int64_t start, int64_t end, int32_t step, VisitBatch&& visitBatch) {
  std::unique_ptr<int32_t[]> filtered;  // made for the first batch that needs filtering
  const int64_t total = (end - start + step - 1) / step;
  int64_t reportedAt = start;
  int sinceReport = 0;  // candidates taken since the last report
  StepAligner aligner(start, step);
  for (int64_t p = start; p < end;) {
    const CandidateRun got = sink.candidates(static_cast<int32_t>(p), candidateBatch);
    const int32_t* run = got.offs;
    const int count = got.count;
    if (count == 0) break;
    // run[0] >= p, so every batch moves p on. A batch of a well-formed list
    // at step 1 is visited where it lies; any other is first filtered to
    // the candidates that are visited.
    int64_t next = p;
    const int32_t* visited = run;
    int kept = count;
    if (step == 1 && run[0] >= p && run[count - 1] < end && (got.ascending || strictlyAscending(run, count))) {
      next = int64_t(run[count - 1]) + 1;
    } else {
      if (!filtered) filtered.reset(new int32_t[candidateBatch]);
      visited = filtered.get();
      kept = 0;
      for (int i = 0; i < count; ++i) {
        int64_t c = run[i];
        if (c < next) continue;
        if (c >= end) {
          next = end;
          break;
        }
        next = c + 1;
        if (step != 1 && !aligner.onStep(c)) continue;
        filtered[kept++] = static_cast<int32_t>(c);
      }
    }
    if (kept > 0 && !visitBatch(visited, kept)) return true;
    p = next;
    sinceReport += count;
    if (sinceReport >= candidateSliceCount || p - reportedAt >= candidateSliceBytes) {
      sinceReport = 0;
      reportedAt = p;
      if (!sink.sliceDone((p - start + step - 1) / step, total)) return false;
    }
  }
  return sink.sliceDone(total, total);
}

// The same walk one candidate at a time: visit(c) returns false to end it.
template <class Visit>
bool forEachCandidate(OffsetSink& sink, int64_t start, int64_t end, int32_t step, Visit&& visit) {
  return forEachCandidateBatch(sink, start, end, step, [&](const int32_t* cands, int count) {
    for (int i = 0; i < count; ++i)
      if (!visit(cands[i])) return false;
    return true;
  });
}

}  // namespace brenmarrow
