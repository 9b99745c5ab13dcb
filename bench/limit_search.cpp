// The benchmark's limit for a value search: reads a file with pread in
// 1 MiB blocks, finds a byte string with memchr on its first byte and
// memcmp on the rest, and writes every place as a signed 32-bit
// little-endian record to a list file, as the program's list holds them.
// Prints the number of places.
//
// Usage: limit_search FILE HEXBYTES LIST
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "write_all.h"

namespace {

constexpr size_t blockSize = size_t(1) << 20;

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

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint8_t> needle;
  if (argc != 4 || !parseHex(argv[2], needle)) {
    std::fprintf(stderr, "usage: %s FILE HEXBYTES LIST\n", argv[0]);
    return 2;
  }
  int fd = open(argv[1], O_RDONLY);
  int out = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || out < 0) {
    std::perror("limit_search");
    return 1;
  }
  const size_t n = needle.size();
  std::vector<uint8_t> block(blockSize + n);
  std::vector<int32_t> hits;
  hits.reserve(blockSize);
  long long count = 0;
  for (off_t pos = 0;;) {
    ssize_t got = pread(fd, block.data(), blockSize + n - 1, pos);
    if (got < static_cast<ssize_t>(n)) break;
    const size_t positions = size_t(got) - n + 1 < blockSize ? size_t(got) - n + 1 : blockSize;
    hits.clear();
    const uint8_t* data = block.data();
    for (size_t i = 0; i < positions;) {
      const void* first = std::memchr(data + i, needle[0], positions - i);
      if (!first) break;
      size_t at = static_cast<const uint8_t*>(first) - data;
      if (std::memcmp(data + at + 1, needle.data() + 1, n - 1) == 0) hits.push_back(int32_t(pos + at));
      i = at + 1;
    }
    if (!writeAll(out, hits.data(), hits.size() * 4)) {
      std::perror("limit_search: writing the list");
      return 1;
    }
    count += hits.size();
    pos += positions;
  }
  close(fd);
  if (close(out) != 0) return 1;
  std::printf("%lld\n", count);
  return 0;
}
