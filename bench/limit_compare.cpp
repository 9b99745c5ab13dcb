// The benchmark's limit for a comparison: reads two files with pread in
// 256 KiB blocks, compares the signed bytes of 32 (AVX2) or 16 (SSE2)
// positions at a time with the relation (chosen once, outside the loop),
// turns the result's mask into offsets through a table, and writes every
// position where it holds as a signed 32-bit little-endian record to a
// list file. Prints the number of positions.
//
// Usage: limit_compare A B OPERATOR LIST   (OPERATOR: lt le eq ge gt ne)
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "limit_simd.h"

namespace {

// Writes every position where a relation holds between the signed bytes of two files. main turns
// the operator word into a block compare function, and compareFiles reads both files at the same
// offset and passes each pair of blocks to it. Each compare function runs a vector loop, either
// AVX2 or SSE2, then a scalar loop for the leftover bytes, and writes the block's hits as absolute
// positions. The relation is a template parameter, so each switch below is settled at compile time
// and never runs in the loop.
enum Op { lt, le, eq, ge, gt, ne };

template <Op R>
__attribute__((target("avx2"))) inline __m256i holds256(__m256i x, __m256i y) {
  const __m256i ones = _mm256_set1_epi8(-1);
  switch (R) {
    case lt: return _mm256_cmpgt_epi8(y, x);
    // There is no direct less-or-equal compare, so le is the complement of gt (x > y), made by xor
    // with all ones; ge and ne are built the same way from lt and eq.
    case le: return _mm256_xor_si256(_mm256_cmpgt_epi8(x, y), ones);
    case eq: return _mm256_cmpeq_epi8(x, y);
    case ge: return _mm256_xor_si256(_mm256_cmpgt_epi8(y, x), ones);
    case gt: return _mm256_cmpgt_epi8(x, y);
    default: return _mm256_xor_si256(_mm256_cmpeq_epi8(x, y), ones);
  }
}

template <Op R>
inline __m128i holds128(__m128i x, __m128i y) {
  const __m128i ones = _mm_set1_epi8(-1);
  switch (R) {
    case lt: return _mm_cmpgt_epi8(y, x);
    case le: return _mm_xor_si128(_mm_cmpgt_epi8(x, y), ones);
    case eq: return _mm_cmpeq_epi8(x, y);
    case ge: return _mm_xor_si128(_mm_cmpgt_epi8(y, x), ones);
    case gt: return _mm_cmpgt_epi8(x, y);
    default: return _mm_xor_si128(_mm_cmpeq_epi8(x, y), ones);
  }
}

template <Op R>
inline bool holds(int8_t x, int8_t y) {
  switch (R) {
    case lt: return x < y;
    case le: return x <= y;
    case eq: return x == y;
    case ge: return x >= y;
    case gt: return x > y;
    default: return x != y;
  }
}

template <Op R>
__attribute__((target("avx2"))) size_t compareAvx2(const int8_t* a, const int8_t* b, size_t count, int32_t pos,
                                                   int32_t* out) {
  size_t k = 0, i = 0;
  for (; i + 32 <= count; i += 32) {
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
    __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
    // movemask collects the top bit of each byte lane, so bit j set means the relation holds at
    // position pos + i + j.
    uint32_t m = uint32_t(_mm256_movemask_epi8(holds256<R>(x, y)));
    // Groups with no hits skip the table expansion altogether.
    if (m != 0) k += expand32(m, pos + int32_t(i), out + k);
  }
  // The tail covers the last count % 32 bytes; a 100-byte final block does 96 in the vector loop
  // and 4 here.
  for (; i < count; ++i)
    if (holds<R>(a[i], b[i])) out[k++] = pos + int32_t(i);
  return k;
}

template <Op R>
size_t compareSse2(const int8_t* a, const int8_t* b, size_t count, int32_t pos, int32_t* out) {
  size_t k = 0, i = 0;
  for (; i + 16 <= count; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    uint32_t m = uint32_t(_mm_movemask_epi8(holds128<R>(x, y)));
    if (m != 0) k += expand16(m, pos + int32_t(i), out + k);
  }
  for (; i < count; ++i)
    if (holds<R>(a[i], b[i])) out[k++] = pos + int32_t(i);
  return k;
}

using CompareBlock = size_t (*)(const int8_t*, const int8_t*, size_t, int32_t, int32_t*);

template <Op R>
CompareBlock pick() {
  // haveAvx2 is checked on each call, so every entry of main's table fixes its variant before any
  // block is read.
  return haveAvx2() ? compareAvx2<R> : compareSse2<R>;
}

long long compareFiles(int fa, int fb, int out, CompareBlock compare) {
  std::vector<int8_t> a(limitBlockSize), b(limitBlockSize);
  std::vector<int32_t> hits(limitBlockSize);
  long long count = 0;
  for (off_t pos = 0;;) {
    ssize_t gotA = pread(fa, a.data(), limitBlockSize, pos);
    ssize_t gotB = pread(fb, b.data(), limitBlockSize, pos);
    // The shorter read bounds the block, so bytes past the end of the shorter file are never
    // compared; a zero-length read ends the loop.
    ssize_t got = gotA < gotB ? gotA : gotB;
    if (got <= 0) break;
    // The block's start offset is passed as int32_t to match the list's signed 32-bit records.
    size_t k = compare(a.data(), b.data(), size_t(got), int32_t(pos), hits.data());
    // -1 tells main the list write failed, and main reports it.
    if (!writeHits(out, hits.data(), k)) return -1;
    count += k;
    pos += got;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s A B lt|le|eq|ge|gt|ne LIST\n", argv[0]);
    return 2;
  }
  int fa = open(argv[1], O_RDONLY);
  int fb = open(argv[2], O_RDONLY);
  int out = createList(argv[4]);
  if (fa < 0 || fb < 0 || out < 0) {
    std::perror("limit_compare");
    return 1;
  }
  const struct {
    const char* word;
    CompareBlock compare;
  } relations[] = {{"lt", pick<lt>()}, {"le", pick<le>()}, {"eq", pick<eq>()},
                   {"ge", pick<ge>()}, {"gt", pick<gt>()}, {"ne", pick<ne>()}};
  CompareBlock compare = nullptr;
  for (const auto& r : relations)
    if (!std::strcmp(argv[3], r.word)) compare = r.compare;
  if (!compare) {
    std::fprintf(stderr, "limit_compare: unknown operator %s\n", argv[3]);
    return 2;
  }
  long long count = compareFiles(fa, fb, out, compare);
  // close can also report a write error, so a failed close counts as a failure.
  if (count < 0 || close(out) != 0) {
    std::perror("limit_compare: writing the list");
    return 1;
  }
  std::printf("%lld\n", count);
  return 0;
}
