// Finds the places of a byte pattern in the blocks of a scan. Rare values
// are skipped to with a vector filter on their first and last byte (memchr
// for a single byte); where hits or false starts turn out to be common, a
// branch-free loop examines every position and keeps the hits by moving the
// end of the hit list, which costs the same whatever the density.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brenmarrow {

class ValueFinder {
 public:
  // Blocks handed to find must stay readable this many bytes past their
  // last value, so that the dense loop may load 8 bytes at every position.
  static constexpr int padding = 8;

  // The pattern's n (>= 1) bytes must outlive the finder.
  ValueFinder(const uint8_t* pattern, int32_t n);

  // Writes base + i, ascending, for each index i = first, first + step, ...
  // below positions where the pattern stands in data, which holds
  // positions + n - 1 bytes (and padding more that may be anything); out
  // has room for one entry per examined index. Returns how many it wrote.
  size_t find(const uint8_t* data, int64_t positions, int64_t first, int32_t step, int64_t base, int32_t* out);

  // True when the pattern stands at at, which stays readable padding bytes
  // past the value: one masked load and compare for values of up to 8 bytes.
  bool standsAt(const uint8_t* at) const {
    if (n > 8) return matchesAt(at);
    return standsAt(at, head, headMask);
  }

  // Of the candidates cands[0..count), ascending and none below first, the
  // ones at which the pattern stands, written to out in order; base holds
  // the bytes from position first on and stays readable padding bytes past
  // the last candidate's value. out has room for count entries (it may be
  // cands itself). Returns how many it kept.
  size_t keepStanding(const uint8_t* base, int32_t first, const int32_t* cands, int count, int32_t* out) const;

 private:
  // standsAt for a value of up to 8 bytes whose head and mask a loop keeps
  // in registers.
  static bool standsAt(const uint8_t* at, uint64_t head, uint64_t mask) {
    uint64_t v;
    std::memcpy(&v, at, 8);
    return (v & mask) == head;
  }
  size_t findDense(const uint8_t* data, int64_t positions, int64_t from, int32_t step, int64_t base, int32_t* out) const;
  // The dense loop one position at a time: what the vector scan leaves.
  size_t findDenseTail(const uint8_t* data, int64_t positions, int64_t from, int32_t step, int64_t base,
                       int32_t* out) const;
  // Stops at the first point where the dense loop would do better and
  // leaves in resumeAt the index to go on from (positions when done).
  size_t findSparse(const uint8_t* data, int64_t positions, int64_t first, int32_t step, int64_t base, int32_t* out,
                    int64_t& resumeAt);
  bool matchesAt(const uint8_t* at) const;

  const uint8_t* pattern;
  int32_t n;
  uint64_t head = 0;      // the first (up to) 8 bytes of the pattern, as loaded
  uint64_t headMask = 0;  // the bits of head that belong to the pattern
  bool dense = false;     // the last block was dense: start the next one so
};

}  // namespace brenmarrow
