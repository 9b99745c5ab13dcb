// Makes the benchmark's deterministic data from a fixed seed: two files of
// pseudo-random bytes, the second a copy of the first with about 1% of its
// bytes changed, and the value 70000 (70 11 01 00) planted at a thousand
// known places of the first; a file where about one byte in four is 0 (a
// dense search); and two smaller files that differ in about half their
// bytes (every relation of a comparison finds many places). Writes a
// manifest with the counts each tool must find, so every timed run can be
// checked against it.
//
// Usage: make_data DIR   (writes DIR/a.bin, b.bin, dense.bin, cmp1.bin,
//                         cmp2.bin and DIR/manifest)
//        make_data --version   (the version line the manifest starts with)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Bump whenever the data below changes, so stale data gets remade.
const char* const dataVersion = "brenmarrow-bench-data 2";
constexpr size_t fileSize = size_t(256) << 20;
constexpr size_t compareSize = size_t(64) << 20;
constexpr uint64_t seed = 0x42726e6d72726f77ULL;
constexpr int plantCount = 1000;
constexpr unsigned changePerMille = 10;  // about 1% of the bytes differ in b.bin
const uint8_t pattern[4] = {0x70, 0x11, 0x01, 0x00};

struct SplitMix64 {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

void fillRandom(std::vector<uint8_t>& bytes, SplitMix64& rng) {
  for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = rng.next();
    std::memcpy(&bytes[i], &word, 8);
  }
}

std::vector<size_t> findPattern(const std::vector<uint8_t>& bytes) {
  std::vector<size_t> hits;
  const uint8_t* base = bytes.data();
  const uint8_t* end = base + bytes.size();
  for (const uint8_t* p = base; p + 4 <= end;) {
    auto* hit = static_cast<const uint8_t*>(memmem(p, end - p, pattern, 4));
    if (!hit) break;
    hits.push_back(hit - base);
    p = hit + 1;
  }
  return hits;
}

// Breaks every accidental occurrence by changing its last byte to 0x55,
// a byte that occurs nowhere in the pattern and so cannot start a new one.
void removeAccidentalHits(std::vector<uint8_t>& bytes) {
  for (size_t at : findPattern(bytes)) bytes[at + 3] = 0x55;
}

// One place per stretch of fileSize / plantCount bytes, at a random point
// that keeps the value whole inside its stretch and away from the file's
// end, so no tool's idea of the last place to examine changes the count.
std::vector<size_t> plantPlaces(SplitMix64& rng) {
  std::vector<size_t> places;
  const size_t stretch = fileSize / plantCount;
  for (int i = 0; i < plantCount; ++i) places.push_back(i * stretch + rng.next() % (stretch - 16));
  return places;
}

// Changes about changePerMille bytes in a thousand, each to a different
// value. The last byte is left alone, so the count is the same whether or
// not a comparison looks at the last byte of the files.
size_t changeBytes(std::vector<uint8_t>& bytes, SplitMix64& rng) {
  size_t changed = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    uint64_t draw = rng.next();
    if (draw % 1000 >= changePerMille) continue;
    bytes[i] ^= uint8_t(1 + (draw >> 32) % 255);
    ++changed;
  }
  return changed;
}

// About one byte in four is 0, the others are not.
std::vector<uint8_t> denseZeros(SplitMix64& rng, size_t& zeros) {
  std::vector<uint8_t> bytes(fileSize);
  zeros = 0;
  for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = rng.next();
    for (int j = 0; j < 8; ++j) {
      uint8_t b = uint8_t(word >> (8 * j));
      bytes[i + j] = (b & 3) == 0 ? 0 : uint8_t(b | 4);
      zeros += (b & 3) == 0;
    }
  }
  return bytes;
}

// The places where each relation holds between the signed bytes of x and y,
// in the order lt le eq ge gt ne.
void countRelations(const std::vector<uint8_t>& x, const std::vector<uint8_t>& y, size_t counts[6]) {
  for (int r = 0; r < 6; ++r) counts[r] = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    int8_t u = int8_t(x[i]), v = int8_t(y[i]);
    counts[0] += u < v;
    counts[1] += u <= v;
    counts[2] += u == v;
    counts[3] += u >= v;
    counts[4] += u > v;
    counts[5] += u != v;
  }
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", dataVersion);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR | --version\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  SplitMix64 rng{seed};

  std::vector<uint8_t> a(fileSize);
  fillRandom(a, rng);
  removeAccidentalHits(a);
  std::vector<size_t> places = plantPlaces(rng);
  for (size_t at : places) std::memcpy(&a[at], pattern, 4);
  const size_t planted = findPattern(a).size();

  std::vector<uint8_t> b = a;
  const size_t changed = changeBytes(b, rng);
  size_t plantedAndChanged = 0;
  for (size_t at : places) plantedAndChanged += a[at] != b[at];

  size_t zeros = 0;
  std::vector<uint8_t> dense = denseZeros(rng, zeros);

  std::vector<uint8_t> cmp1(compareSize), cmp2;
  fillRandom(cmp1, rng);
  cmp2 = cmp1;
  for (size_t i = 0; i + 8 <= cmp2.size(); i += 8) {
    uint64_t word = rng.next();
    for (int j = 0; j < 8; ++j)
      if (word >> (63 - j) & 1) cmp2[i + j] = uint8_t(word >> (8 * j));
  }
  size_t relations[6];
  countRelations(cmp1, cmp2, relations);

  if (!writeFile(dir + "/a.bin", a) || !writeFile(dir + "/b.bin", b) || !writeFile(dir + "/dense.bin", dense) ||
      !writeFile(dir + "/cmp1.bin", cmp1) || !writeFile(dir + "/cmp2.bin", cmp2)) {
    std::perror("make_data: writing the data files");
    return 1;
  }
  FILE* m = std::fopen((dir + "/manifest").c_str(), "w");
  if (!m) {
    std::perror("make_data: writing the manifest");
    return 1;
  }
  std::fprintf(m, "version=%s\nsize=%zu\nplanted=%zu\nchanged=%zu\nnarrowed=%zu\n", dataVersion,
               fileSize, planted, changed, plantedAndChanged);
  std::fprintf(m, "zeros=%zu\ncompare_size=%zu\nlt=%zu\nle=%zu\neq=%zu\nge=%zu\ngt=%zu\nne=%zu\n", zeros,
               compareSize, relations[0], relations[1], relations[2], relations[3], relations[4], relations[5]);
  std::fclose(m);
  std::printf("bench data: %zu places of 70000, %zu changed bytes, %zu of them at those places\n",
              planted, changed, plantedAndChanged);
  return planted == size_t(plantCount) ? 0 : 1;
}
