// The template body of followList (included by follow_scan.h).
#pragma once

#include <algorithm>

#include "core/engine/offset_sink.h"

namespace brenmarrow {

template <class Places, class Keep>
FollowReport followList(OffsetSink& sink, Places&& placesOf, ByteSpan now, ByteSpan then, int width,
                        const FollowRange& range, Keep&& keep) {
  FollowReport report;
  std::vector<int32_t> kept;
  std::vector<int64_t> places;
  // The first offset past the last place where width bytes still fit in the file now: length 100
  // and width 4 allow at most 96.
  const int64_t end = std::min(range.end, now.length - width + 1);
  int64_t visited = 0;
  // The previous list is walked at step 1 over every int32 offset; the range's step applies to the
  // new places, not to the previous offsets.
  const bool goOn = forEachCandidate(sink, 0, int64_t(1) << 31, 1, [&](int32_t previous) {
    // Progress: how far into the snapshot the previous list has come.
    if (++visited % candidateSliceCount == 0 && !sink.sliceDone(previous, then.length)) return false;
    if (previous + int64_t(width) > then.length) return true;  // the snapshot never held a value there
    placesOf(previous, places);
    // Only a single place that differs from the previous offset records a distance, at most four
    // distinct ones; several places count as followed without one.
    if (places.size() == 1 && places[0] != previous) {
      ++report.followed;
      const int64_t move = places[0] - previous;
      if (report.moves.size() < 4 && std::find(report.moves.begin(), report.moves.end(), move) == report.moves.end())
        report.moves.push_back(move);
    } else if (places.size() > 1) {
      ++report.followed;
    }
    const uint8_t* before = then.data + previous;
    for (int64_t place : places) {
      int64_t from = std::max(place - range.drift, range.start);
      int64_t to = std::min(place + range.drift + 1, end);
      int64_t rest = (from - range.start) % range.step;
      // Rounds from up onto the range's grid: start 0, step 4 and from 9 give rest 1, so from
      // becomes 12.
      if (rest != 0) from += range.step - rest;
      for (int64_t q = from; q < to; q += range.step)
        if (keep(FollowedValue{now.data + q, before})) kept.push_back(static_cast<int32_t>(q));
    }
    return true;
  });
  report.stopped = !goOn;
  // A stopped pass hands nothing to the sink.
  if (report.stopped) return report;
  // Places arrive in previous-offset order and several previous offsets can reach the same place,
  // so kept is sorted and made unique before the sink, which needs strictly ascending offsets.
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  for (size_t at = 0; at < kept.size(); at += hitBatch)
    sink.addKept(kept.data() + at, std::min(hitBatch, kept.size() - at));
  return report;
}

// A stretch of the newer version whose bytes came from the older one at
// newer offset + shift.
struct MappedStretch {
  int64_t newStart;
  int64_t newEnd;
  int64_t shift;
};

template <class Keep>
bool scanAgainstSnapshot(OffsetSink& sink, const Alignment* alignment, ByteSpan now, ByteSpan then, int width,
                         const FollowRange& range, Keep&& keep) {
  std::vector<MappedStretch> stretches;
  if (!alignment) {
    // Without an alignment, the length both versions share is one stretch with no shift.
    stretches.push_back(MappedStretch{0, std::min(now.length, then.length), 0});
  } else {
    for (const AlignedPiece& p : alignment->pieces())
      if (p.same || p.oldLength == p.newLength) stretches.push_back(MappedStretch{p.newStart, p.newEnd(), p.oldStart - p.newStart});
    // Moved ranges lie inside replacements of another length, which are not
    // stretches: no two stretches overlap.
    for (const AlignedPiece& m : alignment->moved())
      stretches.push_back(MappedStretch{m.newStart, m.newEnd(), m.oldStart - m.newStart});
    std::sort(stretches.begin(), stretches.end(),
              [](const MappedStretch& a, const MappedStretch& b) { return a.newStart < b.newStart; });
  }
  const int64_t end = std::min(range.end, now.length - width + 1);
  const int64_t total = end > range.start ? end - range.start : 0;
  HitBuffer hits(sink, hitBatch);
  int64_t sinceReport = 0;
  for (const MappedStretch& s : stretches) {
    int64_t from = std::max(s.newStart, range.start);
    const int64_t rest = (from - range.start) % range.step;
    if (rest != 0) from += range.step - rest;
    const int64_t to = std::min(s.newEnd, end);
    for (int64_t q = from; q < to; q += range.step) {
      const int64_t old = q + s.shift;
      // A place is tested only when width bytes fit in the snapshot at its shifted offset.
      if (old + width <= then.length && keep(FollowedValue{now.data + q, then.data + old}))
        hits.push(static_cast<int32_t>(q));
      // Buffered hits are flushed before each progress report, so the sink already holds them if
      // it stops the scan.
      if (++sinceReport == candidateSliceBytes) {
        sinceReport = 0;
        hits.flush();
        if (!sink.sliceDone(q - range.start, total)) return false;
      }
    }
  }
  return true;
}

}  // namespace brenmarrow
