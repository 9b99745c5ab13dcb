// The benchmark's lower limit for a rare value: maps the whole file and
// counts the places of a byte string with memchr on its first byte and
// memcmp on the rest, writing nothing.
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
  const uint8_t* data = static_cast<const uint8_t*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
  if (data == MAP_FAILED) {
    std::perror("mmap");
    return 1;
  }
  const size_t n = needle.size();
  long long count = 0;
  if (size >= n) {
    const size_t positions = size - n + 1;
    for (size_t i = 0; i < positions;) {
      const void* first = std::memchr(data + i, needle[0], positions - i);
      if (!first) break;
      size_t at = static_cast<const uint8_t*>(first) - data;
      if (std::memcmp(data + at + 1, needle.data() + 1, n - 1) == 0) ++count;
      i = at + 1;
    }
  }
  std::printf("%lld\n", count);
  return 0;
}
