// What the limit programs share: the vector loops a competent programmer
// writes for these scans, on the instruction sets the program uses (AVX2
// where the processor has it, SSE2 otherwise, chosen when the program
// runs), and the expansion of a hit mask into offsets through a table of
// every byte's set bits.
#pragma once

#include <fcntl.h>
#include <immintrin.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "write_all.h"

// Blocks of 256 KiB: the size that keeps a block in the core's cache.
constexpr size_t limitBlockSize = size_t(256) << 10;

struct BitTable {
  int32_t bits[256][8];
  uint8_t count[256];
  BitTable() {
    std::memset(this, 0, sizeof *this);
    for (int m = 0; m < 256; ++m)
      for (int b = 0; b < 8; ++b)
        if (m & (1 << b)) bits[m][count[m]++] = b;
  }
};
static const BitTable bitTable;

inline bool haveAvx2() { return __builtin_cpu_supports("avx2"); }

// Offsets at + b of the set bits b of a 32-bit mask (AVX2) or a 16-bit one.
__attribute__((target("avx2"))) inline size_t expand32(uint32_t mask, int32_t at, int32_t* out) {
  size_t k = 0;
  for (int i = 0; i < 4; ++i, mask >>= 8) {
    unsigned m = mask & 0xff;
    __m256i row = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bitTable.bits[m]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_add_epi32(row, _mm256_set1_epi32(at + 8 * i)));
    k += bitTable.count[m];
  }
  return k;
}

inline size_t expand16(uint32_t mask, int32_t at, int32_t* out) {
  size_t k = 0;
  for (int i = 0; i < 2; ++i, mask >>= 8) {
    unsigned m = mask & 0xff;
    __m128i add = _mm_set1_epi32(at + 8 * i);
    const __m128i* row = reinterpret_cast<const __m128i*>(bitTable.bits[m]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_add_epi32(_mm_loadu_si128(row), add));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k + 4), _mm_add_epi32(_mm_loadu_si128(row + 1), add));
    k += bitTable.count[m];
  }
  return k;
}

// A new list file in place of an old one, as the program makes its lists:
// truncating the old file instead would make ext4 write it back on close.
inline int createList(const char* path) {
  unlink(path);
  return open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
}

// Writes the hits of a block to the list; false when the write failed.
inline bool writeHits(int out, const int32_t* hits, size_t count) { return writeAll(out, hits, count * 4); }
