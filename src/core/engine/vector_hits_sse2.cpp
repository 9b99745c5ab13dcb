// The vector scans on SSE2: 16 positions at a time.
#include "core/engine/vector_hits.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace brenmarrow {
namespace {

// Isa carries the SSE2 forms of the operations that vector_kernels.h builds its scans from, so it
// has to be defined before that header is included.
struct Isa {
  using V = __m128i;
  // There are 16 byte lanes per register, so expandMask splits each mask into two 8-bit halves.
  static constexpr int width = 16;
  static V load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static V splat(uint8_t b) { return _mm_set1_epi8(static_cast<char>(b)); }
  template <int W>
  static V eq(V x, V y) {
    // W is a compile-time constant, so only one compare is kept. Any W other than 1 or 2 compares
    // 32-bit lanes.
    return W == 1 ? _mm_cmpeq_epi8(x, y) : W == 2 ? _mm_cmpeq_epi16(x, y) : _mm_cmpeq_epi32(x, y);
  }
  template <int W>
  static V gt(V x, V y) {
    // These compares are signed only.
    return W == 1 ? _mm_cmpgt_epi8(x, y) : W == 2 ? _mm_cmpgt_epi16(x, y) : _mm_cmpgt_epi32(x, y);
  }
  static V invert(V x) { return _mm_xor_si128(x, _mm_set1_epi32(-1)); }
  static V both(V x, V y) { return _mm_and_si128(x, y); }
  template <int W>
  static V swapBytes(V x) {
    if (W == 1) return x;
    // Each 16-bit lane's two bytes trade places. For W 4 the 16-bit halves then trade too: bytes 1
    // 2 3 4 become 2 1 4 3, then 4 3 2 1.
    x = _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
    if (W == 2) return x;
    return _mm_or_si128(_mm_slli_epi32(x, 16), _mm_srli_epi32(x, 16));
  }
  static uint32_t mask(V x) { return static_cast<uint32_t>(_mm_movemask_epi8(x)); }
  static void expandByte(const int32_t* row, int32_t at, int32_t* out) {
    // The eight offsets of row are moved up by at in two 4-lane stores. All eight are written even
    // when fewer bits were set.
    const V add = _mm_set1_epi32(at);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row)), add));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4),
                     _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4)), add));
  }
};

}  // namespace
}  // namespace brenmarrow

#include "core/engine/vector_kernels.h"

namespace brenmarrow {
namespace {
const VectorScans sse2Scans = {"sse2", findBytePairsWith, compareValuesWith};
}  // namespace
// This is non-null only in an SSE2 build; otherwise it is null.
extern const VectorScans* const sse2ScansIfBuilt = &sse2Scans;
}  // namespace brenmarrow

#else

namespace brenmarrow {
extern const VectorScans* const sse2ScansIfBuilt = nullptr;
}  // namespace brenmarrow

#endif
