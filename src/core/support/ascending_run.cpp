#include "core/support/ascending_run.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brenmarrow {

bool strictlyAscending(const int32_t* v, int count) {
  int i = 1;
#if defined(__SSE2__)
  // Four neighbour pairs at a time; one look at the result per run.
  __m128i allAbove = _mm_set1_epi32(-1);
  for (; i + 4 <= count; i += 4) {
    __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i));
    __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i - 1));
    allAbove = _mm_and_si128(allAbove, _mm_cmpgt_epi32(here, before));
  }
  if (_mm_movemask_epi8(allAbove) != 0xffff) return false;
#endif
  int below = 0;
  for (; i < count; ++i) below |= v[i] <= v[i - 1];
  return below == 0;
}

}  // namespace brenmarrow
