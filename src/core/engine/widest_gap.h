// The steps between neighbours of an ascending run of offsets, looked at
// eight or four at a time: a drift scan asks them of every batch of
// candidates and of hits.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>

namespace brenmarrow {

// The largest offs[i] - offs[i - 1] for 0 < i < count; 0 for fewer than two.
inline int32_t widestGap(const int32_t* offs, int64_t count) {
  typedef int32_t Four __attribute__((vector_size(16)));
  int64_t i = 1;
  int32_t widest = 0;
  if (count >= 9) {
    Four most0 = {}, most1 = {};
    for (; i + 8 <= count; i += 8) {
      Four next0, prev0, next1, prev1;
      std::memcpy(&next0, offs + i, sizeof next0);
      std::memcpy(&prev0, offs + i - 1, sizeof prev0);
      std::memcpy(&next1, offs + i + 4, sizeof next1);
      std::memcpy(&prev1, offs + i + 3, sizeof prev1);
      const Four gap0 = next0 - prev0, gap1 = next1 - prev1;
      most0 = gap0 > most0 ? gap0 : most0;
      most1 = gap1 > most1 ? gap1 : most1;
    }
    most0 = most1 > most0 ? most1 : most0;
    for (int lane = 0; lane < 4; ++lane) widest = most0[lane] > widest ? most0[lane] : widest;
  }
  for (; i < count; ++i) widest = offs[i] - offs[i - 1] > widest ? offs[i] - offs[i - 1] : widest;
  return widest;
}

// The first index i in [from, count), from >= 1, where offs[i] - offs[i - 1]
// is above limit, or count when there is none.
inline int64_t firstGapAbove(const int32_t* offs, int64_t from, int64_t count, int64_t limit) {
  typedef int32_t Four __attribute__((vector_size(16)));
  if (limit >= INT32_MAX) return count;  // no step of 32-bit offsets is wider
  const int32_t most = static_cast<int32_t>(limit);
  const Four mostFour = {most, most, most, most};
  int64_t i = from;
  for (; i + 4 <= count; i += 4) {
    Four next, prev;
    std::memcpy(&next, offs + i, sizeof next);
    std::memcpy(&prev, offs + i - 1, sizeof prev);
    const Four wide = (next - prev) > mostFour;
    uint64_t any[2];
    std::memcpy(any, &wide, sizeof any);
    if ((any[0] | any[1]) != 0) break;
  }
  for (; i < count; ++i)
    if (offs[i] - offs[i - 1] > most) return i;
  return count;
}

}  // namespace brenmarrow
