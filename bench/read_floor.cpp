// The least a pass over files can cost: reads each file whole with pread
// in 256 KiB blocks, looking at nothing; with --write COUNT LIST it then
// also writes COUNT 4-byte records to LIST (what a pass that keeps COUNT
// offsets must write at least). Prints the bytes read.
//
// Usage: read_floor [--write COUNT LIST] FILE...
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "limit_simd.h"

int main(int argc, char** argv) {
  long long records = -1;
  const char* list = nullptr;
  int first = 1;
  if (argc >= 4 && !std::strcmp(argv[1], "--write")) {
    records = std::atoll(argv[2]);
    list = argv[3];
    first = 4;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--write COUNT LIST] FILE...\n", argv[0]);
    return 2;
  }
  std::vector<uint8_t> block(limitBlockSize);
  long long total = 0;
  for (int f = first; f < argc; ++f) {
    int fd = open(argv[f], O_RDONLY);
    if (fd < 0) {
      std::perror(argv[f]);
      return 1;
    }
    for (off_t pos = 0;;) {
      ssize_t got = pread(fd, block.data(), limitBlockSize, pos);
      if (got <= 0) break;
      total += got;
      pos += got;
    }
    close(fd);
  }
  if (list) {
    int out = createList(list);
    if (out < 0) {
      std::perror(list);
      return 1;
    }
    std::vector<int32_t> hits(limitBlockSize / 4);
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = int32_t(i);
    for (long long left = records; left > 0;) {
      size_t now = left < (long long)hits.size() ? size_t(left) : hits.size();
      if (!writeHits(out, hits.data(), now)) {
        std::perror(list);
        return 1;
      }
      left -= (long long)now;
    }
    if (close(out) != 0) return 1;
  }
  std::printf("%lld\n", total);
  return 0;
}
