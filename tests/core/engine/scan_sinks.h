// Sinks that catch what a scan reports, and the case of a comparison scan,
// shared by the engine's scan tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "core/engine/compare.h"
#include "core/engine/offset_sink.h"

namespace brenmarrow::test {

// Every offset reported, in the order reported, and the slices reported.
class CollectingSink : public OffsetSink {
 public:
  void addKept(const int32_t* offs, size_t count) override { hits.insert(hits.end(), offs, offs + count); }
  bool sliceDone(int64_t done, int64_t total) override {
    slices.push_back({done, total});
    return true;
  }
  void keptNear(int64_t previousOffsets) override { near = previousOffsets; }
  std::vector<int32_t> hits;
  std::vector<std::pair<int64_t, int64_t>> slices;
  int64_t near = -1;  // what a drift scan counted
};

// Offers the offsets of a list as candidates, as a narrowing pass does, and
// collects whatever is reported, so a report of an unlisted offset shows.
class ListSink : public CollectingSink {
 public:
  explicit ListSink(std::vector<int32_t> l) : list(std::move(l)), sorted(std::is_sorted(list.begin(), list.end())) {}
  bool restricted() const override { return true; }
  CandidateRun candidates(int32_t from, int max) override {
    int n = 0;
    auto it = sorted ? std::lower_bound(list.begin(), list.end(), from) : list.begin();
    for (; it != list.end(); ++it)
      if (*it >= from && n < max && n < batch) offered[n++] = *it;
      else if (n == batch && sorted) break;
    CandidateRun run;
    run.offs = offered;
    run.count = n;
    return run;
  }
  std::vector<int32_t> list;
  bool sorted;
  int batch = 2;  // offered at a time: by default few, so that batches end often
  int32_t offered[4096];
};

// One comparison scan: the relation, the value width and the offsets looked at.
struct CompareCase {
  CompareOp op;
  int width;
  int64_t start, end;
  int32_t step;
  bool highByteFirst = false;
};

inline std::ostream& operator<<(std::ostream& out, const CompareCase& c) {
  return out << "operator " << operatorText(c.op) << " width=" << c.width << " start=" << c.start << " end=" << c.end
             << " step=" << c.step << (c.highByteFirst ? " motorola" : "");
}

}  // namespace brenmarrow::test
