// The benchmark's limit for a comparison: reads two files with pread in
// 1 MiB blocks, compares the signed bytes at each position with the
// relation (chosen once, outside the loop) and writes every position where
// it holds as a signed 32-bit little-endian record to a list file. Prints
// the number of positions.
//
// Usage: limit_compare A B OPERATOR LIST   (OPERATOR: lt le eq ge gt ne)
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "write_all.h"

namespace {

constexpr size_t blockSize = size_t(1) << 20;

template <class Relation>
long long compareFiles(int fa, int fb, int out, Relation holds) {
  std::vector<int8_t> a(blockSize), b(blockSize);
  std::vector<int32_t> hits;
  hits.reserve(blockSize);
  long long count = 0;
  for (off_t pos = 0;;) {
    ssize_t gotA = pread(fa, a.data(), blockSize, pos);
    ssize_t gotB = pread(fb, b.data(), blockSize, pos);
    ssize_t got = gotA < gotB ? gotA : gotB;
    if (got <= 0) break;
    hits.clear();
    for (ssize_t i = 0; i < got; ++i)
      if (holds(a[i], b[i])) hits.push_back(int32_t(pos + i));
    if (!writeAll(out, hits.data(), hits.size() * 4)) return -1;
    count += hits.size();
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
  int out = open(argv[4], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fa < 0 || fb < 0 || out < 0) {
    std::perror("limit_compare");
    return 1;
  }
  const char* op = argv[3];
  long long count;
  if (!std::strcmp(op, "lt")) count = compareFiles(fa, fb, out, [](int8_t x, int8_t y) { return x < y; });
  else if (!std::strcmp(op, "le")) count = compareFiles(fa, fb, out, [](int8_t x, int8_t y) { return x <= y; });
  else if (!std::strcmp(op, "eq")) count = compareFiles(fa, fb, out, [](int8_t x, int8_t y) { return x == y; });
  else if (!std::strcmp(op, "ge")) count = compareFiles(fa, fb, out, [](int8_t x, int8_t y) { return x >= y; });
  else if (!std::strcmp(op, "gt")) count = compareFiles(fa, fb, out, [](int8_t x, int8_t y) { return x > y; });
  else if (!std::strcmp(op, "ne")) count = compareFiles(fa, fb, out, [](int8_t x, int8_t y) { return x != y; });
  else {
    std::fprintf(stderr, "limit_compare: unknown operator %s\n", op);
    return 2;
  }
  if (count < 0 || close(out) != 0) {
    std::perror("limit_compare: writing the list");
    return 1;
  }
  std::printf("%lld\n", count);
  return 0;
}
