#include "core/engine/value_finder.h"

#include <cstring>

#include "core/engine/step_aligner.h"
#include "core/engine/vector_hits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BRENMARROW_AVX2_PAIRS 1
#endif

namespace brenmarrow {

namespace {

// A sparse scan gives way to the dense loop once more than one examined
// position in this many was a stop (a hit or a false start) ...
constexpr int64_t denseStopRatio = 32;
// ... and the dense loop gives way again when fewer than one in this many
// was a hit. The gap between the two keeps a density near the edge from
// switching back and forth.
constexpr int64_t sparseHitRatio = 64;
// Stops a sparse scan makes before it judges the density at all.
constexpr int64_t stopsBeforeJudging = 64;

uint64_t load8(const uint8_t* at) {
  uint64_t v;
  std::memcpy(&v, at, 8);
  return v;
}

#if defined(BRENMARROW_AVX2_PAIRS)
bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// The pair filter 32 positions at a time, where the processor has AVX2:
// hands each index i whose first and last byte match to stop(i), from i =
// from while 32 positions remain. Returns the index it got to, or -1 when
// stop returned false.
template <class Stop>
__attribute__((target("avx2"))) int64_t filterPairsAvx2(const uint8_t* data, int64_t from, int64_t positions,
                                                        uint8_t firstByte, uint8_t lastByte, int32_t n, Stop& stop) {
  const __m256i first = _mm256_set1_epi8(static_cast<char>(firstByte));
  const __m256i last = _mm256_set1_epi8(static_cast<char>(lastByte));
  int64_t i = from;
  for (; i + 32 <= positions; i += 32) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + n - 1));
    uint32_t mask = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
    while (mask != 0) {
      int64_t at = i + __builtin_ctz(mask);
      mask &= mask - 1;
      if (!stop(at)) return -1;
    }
  }
  return i;
}
#endif

}  // namespace

ValueFinder::ValueFinder(const uint8_t* bytes, int32_t count) : pattern(bytes), n(count) {
  uint8_t first8[8] = {};
  std::memcpy(first8, pattern, n < 8 ? n : 8);
  head = load8(first8);
  uint8_t maskBytes[8] = {};
  std::memset(maskBytes, 0xff, n < 8 ? n : 8);
  headMask = load8(maskBytes);
}

size_t ValueFinder::keepStanding(const uint8_t* base, int32_t first, const int32_t* cands, int count,
                                 int32_t* out) const {
  // Every candidate's place is written and the end of the kept ones moves
  // on a match: no branch, whatever share of them is kept.
  const uint8_t* at = base - first;
  size_t k = 0;
  if (n == 1) {
    const uint8_t b = pattern[0];
    for (int i = 0; i < count; ++i) {
      out[k] = cands[i];
      k += at[cands[i]] == b;
    }
  } else if (n <= 8) {
    for (int i = 0; i < count; ++i) {
      out[k] = cands[i];
      k += standsAt(at + cands[i], head, headMask);
    }
  } else {
    for (int i = 0; i < count; ++i) {
      out[k] = cands[i];
      k += matchesAt(at + cands[i]);
    }
  }
  return k;
}

bool ValueFinder::matchesAt(const uint8_t* at) const {
  return at[0] == pattern[0] && at[n - 1] == pattern[n - 1] && std::memcmp(at + 1, pattern + 1, n - 1) == 0;
}

size_t ValueFinder::find(const uint8_t* data, int64_t positions, int64_t first, int32_t step, int64_t base,
                         int32_t* out) {
  if (first >= positions) return 0;
  const int64_t examined = (positions - first + step - 1) / step;
  size_t k = 0;
  if (dense) {
    k = findDense(data, positions, first, step, base, out);
    if (static_cast<int64_t>(k) * sparseHitRatio < examined) dense = false;
    return k;
  }
  int64_t resumeAt = positions;
  k = findSparse(data, positions, first, step, base, out, resumeAt);
  if (resumeAt < positions) {
    dense = true;
    k += findDense(data, positions, resumeAt, step, base, out + k);
  }
  return k;
}

size_t ValueFinder::findDense(const uint8_t* data, int64_t positions, int64_t from, int32_t step, int64_t base,
                              int32_t* out) const {
  size_t k = 0;
  int64_t i = from;
  if (step == 1) {
    // The vector scan keeps the places whose first and last bytes match,
    // which for values of one or two bytes are the hits; longer ones are
    // looked at whole.
    const VectorPart part =
        vectorScans().findBytePairs(data + i, positions - i, pattern[0], pattern[n - 1], n, base + i, out);
    k = n <= 2 ? part.hits
               : keepStanding(data + i, static_cast<int32_t>(base + i), out, static_cast<int>(part.hits), out);
    i += part.done;
    out += k;
  }
  return k + findDenseTail(data, positions, i, step, base, out);
}

size_t ValueFinder::findDenseTail(const uint8_t* data, int64_t positions, int64_t from, int32_t step, int64_t base,
                                  int32_t* out) const {
  size_t k = 0;
  int64_t i = from;
  if (n == 1) {
    const uint8_t b = pattern[0];
    if (step == 1) {
      for (; i + 4 <= positions; i += 4) {
        int32_t at = static_cast<int32_t>(base + i);
        out[k] = at;
        k += data[i] == b;
        out[k] = at + 1;
        k += data[i + 1] == b;
        out[k] = at + 2;
        k += data[i + 2] == b;
        out[k] = at + 3;
        k += data[i + 3] == b;
      }
    }
    for (; i < positions; i += step) {
      out[k] = static_cast<int32_t>(base + i);
      k += data[i] == b;
    }
    return k;
  }
  for (; i < positions; i += step) {
    out[k] = static_cast<int32_t>(base + i);
    k += (load8(data + i) & headMask) == head;
  }
  if (n <= 8) return k;
  // The first 8 bytes matched; keep the places where the rest does too.
  size_t kept = 0;
  for (size_t j = 0; j < k; ++j) {
    int32_t at = out[j];
    out[kept] = at;
    kept += std::memcmp(data + (at - base) + 8, pattern + 8, n - 8) == 0;
  }
  return kept;
}

size_t ValueFinder::findSparse(const uint8_t* data, int64_t positions, int64_t first, int32_t step, int64_t base,
                               int32_t* out, int64_t& resumeAt) {
  StepAligner aligner(first, step);
  size_t k = 0;
  int64_t stops = 0;
  // Takes a stop at index at: keeps it when it is a hit on a step; false
  // when stops have become so common that the dense loop should go on
  // (from resumeAt).
  auto stopAt = [&](int64_t at) {
    if (step == 1 || aligner.onStep(at)) {
      if (matchesAt(data + at)) out[k++] = static_cast<int32_t>(base + at);
    }
    if (++stops > stopsBeforeJudging && stops * denseStopRatio > at - first) {
      resumeAt = aligner.nextFrom(at + 1);
      return false;
    }
    return true;
  };
  int64_t i = first;
  if (n == 1) {
    while (i < positions) {
      const void* hit = std::memchr(data + i, pattern[0], positions - i);
      if (!hit) break;
      int64_t at = static_cast<const uint8_t*>(hit) - data;
      if (!stopAt(at)) return k;
      i = at + 1;
    }
    return k;
  }
#if defined(BRENMARROW_AVX2_PAIRS)
  if (hasAvx2()) {
    i = filterPairsAvx2(data, i, positions, pattern[0], pattern[n - 1], n, stopAt);
    if (i < 0) return k;
  }
#endif
#if defined(__SSE2__)
  const __m128i firstByte = _mm_set1_epi8(static_cast<char>(pattern[0]));
  const __m128i lastByte = _mm_set1_epi8(static_cast<char>(pattern[n - 1]));
  for (; i + 16 <= positions; i += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + n - 1));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, firstByte), _mm_cmpeq_epi8(b, lastByte))));
    while (mask != 0) {
      int64_t at = i + __builtin_ctz(mask);
      mask &= mask - 1;
      if (!stopAt(at)) return k;
    }
  }
#endif
  for (; i < positions; ++i) {
    if (data[i] != pattern[0] || data[i + n - 1] != pattern[n - 1]) continue;
    if (!stopAt(i)) return k;
  }
  return k;
}

}  // namespace brenmarrow
