// The benchmark's limit for a rare value without reads: maps the whole
// file (MAP_POPULATE, so that no page faults one at a time during the
// scan) and counts the places of a byte string with the vector filter on
// its first and last bytes (AVX2 or SSE2) and memcmp on the rest, writing
// nothing. The mapping is made before the scan and timed with it.
//
// Usage: mmap_count FILE HEXBYTES
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "limit_simd.h"

namespace {

__attribute__((target("avx2"))) long long countAvx2(const uint8_t* data, size_t positions, const uint8_t* v,
                                                    size_t n) {
  const __m256i first = _mm256_set1_epi8(char(v[0])), last = _mm256_set1_epi8(char(v[n - 1]));
  long long count = 0;
  size_t i = 0;
  for (; i + 32 <= positions; i += 32) {
    __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + n - 1));
    uint32_t m = uint32_t(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
    for (; m != 0; m &= m - 1) count += std::memcmp(data + i + __builtin_ctz(m), v, n) == 0;
  }
  for (; i < positions; ++i) count += std::memcmp(data + i, v, n) == 0;
  return count;
}

long long countSse2(const uint8_t* data, size_t positions, const uint8_t* v, size_t n) {
  const __m128i first = _mm_set1_epi8(char(v[0])), last = _mm_set1_epi8(char(v[n - 1]));
  long long count = 0;
  size_t i = 0;
  for (; i + 16 <= positions; i += 16) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + n - 1));
    uint32_t m = uint32_t(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
    for (; m != 0; m &= m - 1) count += std::memcmp(data + i + __builtin_ctz(m), v, n) == 0;
  }
  for (; i < positions; ++i) count += std::memcmp(data + i, v, n) == 0;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint8_t> needle;
  if (argc == 3) {
    for (size_t i = 0; argv[2][i] && argv[2][i + 1]; i += 2) {
      char pair[3] = {argv[2][i], argv[2][i + 1], 0};
      needle.push_back(uint8_t(std::strtol(pair, nullptr, 16)));
    }
  }
  if (needle.empty()) {
    std::fprintf(stderr, "usage: %s FILE HEXBYTES\n", argv[0]);
    return 2;
  }
  int fd = open(argv[1], O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  size_t size = size_t(st.st_size);
  const size_t n = needle.size();
  long long count = 0;
  if (size >= n) {
    const uint8_t* data =
        static_cast<const uint8_t*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0));
    if (data == MAP_FAILED) {
      std::perror("mmap");
      return 1;
    }
    count = (haveAvx2() ? countAvx2 : countSse2)(data, size - n + 1, needle.data(), n);
  }
  std::printf("%lld\n", count);
  return 0;
}
