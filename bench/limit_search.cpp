// The benchmark's limit for a value search: reads a file with pread in
// 256 KiB blocks, filters the positions whose first and last bytes match
// with vector compares (AVX2 or SSE2), turns the filter's mask into
// offsets through a table where that settles a hit (values of one or two
// bytes) and checks the rest with memcmp, and writes every place as a
// signed 32-bit little-endian record to a list file, as the program's list
// holds them. Prints the number of places.
//
// Usage: limit_search FILE HEXBYTES LIST
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "limit_simd.h"

namespace {

bool parseHex(const char* text, std::vector<uint8_t>& bytes) {
  size_t n = std::strlen(text);
  if (n == 0 || n % 2 != 0) return false;
  for (size_t i = 0; i < n; i += 2) {
    char pair[3] = {text[i], text[i + 1], 0};
    char* end = nullptr;
    long value = std::strtol(pair, &end, 16);
    if (*end != 0) return false;
    bytes.push_back(uint8_t(value));
  }
  return true;
}

struct Needle {
  const uint8_t* bytes;
  size_t n;
};

inline bool matches(const uint8_t* at, const Needle& v) { return std::memcmp(at + 1, v.bytes + 1, v.n - 1) == 0; }

// Positions [0, positions) of data with the needle; returns the hits.
__attribute__((target("avx2"))) size_t findAvx2(const uint8_t* data, size_t positions, const Needle& v, int32_t pos,
                                                int32_t* out) {
  const __m256i first = _mm256_set1_epi8(char(v.bytes[0])), last = _mm256_set1_epi8(char(v.bytes[v.n - 1]));
  size_t k = 0, i = 0;
  for (; i + 32 <= positions; i += 32) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + v.n - 1));
    uint32_t m = uint32_t(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
    if (m == 0) continue;
    if (v.n <= 2) {
      k += expand32(m, pos + int32_t(i), out + k);
      continue;
    }
    for (; m != 0; m &= m - 1) {
      size_t at = i + __builtin_ctz(m);
      if (matches(data + at, v)) out[k++] = pos + int32_t(at);
    }
  }
  for (; i < positions; ++i)
    if (data[i] == v.bytes[0] && matches(data + i, v)) out[k++] = pos + int32_t(i);
  return k;
}

size_t findSse2(const uint8_t* data, size_t positions, const Needle& v, int32_t pos, int32_t* out) {
  const __m128i first = _mm_set1_epi8(char(v.bytes[0])), last = _mm_set1_epi8(char(v.bytes[v.n - 1]));
  size_t k = 0, i = 0;
  for (; i + 16 <= positions; i += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + v.n - 1));
    uint32_t m = uint32_t(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
    if (m == 0) continue;
    if (v.n <= 2) {
      k += expand16(m, pos + int32_t(i), out + k);
      continue;
    }
    for (; m != 0; m &= m - 1) {
      size_t at = i + __builtin_ctz(m);
      if (matches(data + at, v)) out[k++] = pos + int32_t(at);
    }
  }
  for (; i < positions; ++i)
    if (data[i] == v.bytes[0] && matches(data + i, v)) out[k++] = pos + int32_t(i);
  return k;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint8_t> needle;
  if (argc != 4 || !parseHex(argv[2], needle)) {
    std::fprintf(stderr, "usage: %s FILE HEXBYTES LIST\n", argv[0]);
    return 2;
  }
  int fd = open(argv[1], O_RDONLY);
  int out = createList(argv[3]);
  if (fd < 0 || out < 0) {
    std::perror("limit_search");
    return 1;
  }
  const Needle v{needle.data(), needle.size()};
  auto find = haveAvx2() ? findAvx2 : findSse2;
  std::vector<uint8_t> block(limitBlockSize + v.n);
  std::vector<int32_t> hits(limitBlockSize);
  long long count = 0;
  for (off_t pos = 0;;) {
    ssize_t got = pread(fd, block.data(), limitBlockSize + v.n - 1, pos);
    if (got < static_cast<ssize_t>(v.n)) break;
    const size_t positions = size_t(got) - v.n + 1 < limitBlockSize ? size_t(got) - v.n + 1 : limitBlockSize;
    size_t k = find(block.data(), positions, v, int32_t(pos), hits.data());
    if (!writeHits(out, hits.data(), k)) {
      std::perror("limit_search: writing the list");
      return 1;
    }
    count += k;
    pos += positions;
  }
  close(fd);
  if (close(out) != 0) return 1;
  std::printf("%lld\n", count);
  return 0;
}
