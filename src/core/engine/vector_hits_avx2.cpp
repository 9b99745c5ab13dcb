// The vector scans on AVX2: 32 positions at a time. The build compiles this
// file alone for AVX2 (on x86-64), and only vectorScans() runs its code,
// after asking the processor; nothing here may be shared with other files
// (no library templates), so that no AVX2 code stands in for theirs.
#include "core/engine/vector_hits.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace brenmarrow {
namespace {

struct Isa {
  using V = __m256i;
  static constexpr int width = 32;
  static V load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static V splat(uint8_t b) { return _mm256_set1_epi8(static_cast<char>(b)); }
  template <int W>
  static V eq(V x, V y) {
    return W == 1 ? _mm256_cmpeq_epi8(x, y) : W == 2 ? _mm256_cmpeq_epi16(x, y) : _mm256_cmpeq_epi32(x, y);
  }
  template <int W>
  static V gt(V x, V y) {
    return W == 1 ? _mm256_cmpgt_epi8(x, y) : W == 2 ? _mm256_cmpgt_epi16(x, y) : _mm256_cmpgt_epi32(x, y);
  }
  static V invert(V x) { return _mm256_xor_si256(x, _mm256_set1_epi32(-1)); }
  static V both(V x, V y) { return _mm256_and_si256(x, y); }
  template <int W>
  static V swapBytes(V x) {
    if (W == 1) return x;
    const V order = W == 2 ? _mm256_setr_epi8(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14, 1, 0, 3, 2, 5, 4,
                                              7, 6, 9, 8, 11, 10, 13, 12, 15, 14)
                           : _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 7, 6,
                                              5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    return _mm256_shuffle_epi8(x, order);
  }
  static uint32_t mask(V x) { return static_cast<uint32_t>(_mm256_movemask_epi8(x)); }
  static void expandByte(const int32_t* row, int32_t at, int32_t* out) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row)),
                                         _mm256_set1_epi32(at)));
  }
};

}  // namespace
}  // namespace brenmarrow

#include "core/engine/vector_kernels.h"

namespace brenmarrow {
namespace {
const VectorScans avx2Scans = {"avx2", findBytePairsWith, compareValuesWith};
}  // namespace
extern const VectorScans* const avx2ScansIfBuilt = &avx2Scans;
}  // namespace brenmarrow

#else

namespace brenmarrow {
extern const VectorScans* const avx2ScansIfBuilt = nullptr;
}  // namespace brenmarrow

#endif
