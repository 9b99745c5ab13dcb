// The benchmark's practical limit for a value search: counts the places of a
// byte string in a file by reading it with pread in 1 MiB blocks and running
// memmem over each block. Blocks overlap by the string's length less one, so
// a place that straddles two blocks is counted once.
//
// Usage: memmem_scan FILE HEXBYTES   (for example: memmem_scan a.bin 70110100)
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
  if (argc != 3 || !parseHex(argv[2], needle)) {
    std::fprintf(stderr, "usage: %s FILE HEXBYTES\n", argv[0]);
    return 2;
  }
  int fd = open(argv[1], O_RDONLY);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  const size_t keep = needle.size() - 1;
  std::vector<uint8_t> block(blockSize + keep);
  size_t held = 0;  // bytes carried over from the previous block
  off_t pos = 0;
  long long count = 0;
  for (;;) {
    ssize_t got = pread(fd, block.data() + held, blockSize, pos);
    if (got < 0) {
      std::perror(argv[1]);
      return 1;
    }
    if (got == 0) break;
    pos += got;
    const size_t filled = held + size_t(got);
    const uint8_t* p = block.data();
    const uint8_t* end = p + filled;
    while (const void* hit = memmem(p, end - p, needle.data(), needle.size())) {
      ++count;
      p = static_cast<const uint8_t*>(hit) + 1;
    }
    held = filled < keep ? filled : keep;
    std::memmove(block.data(), block.data() + filled - held, held);
  }
  close(fd);
  std::printf("%lld\n", count);
  return 0;
}
