// What aligning two versions of a save costs: makes a 64 MiB older version
// (pseudo-random records with zero-filled and repeated stretches, fixed seed)
// and a newer one with 10,000 scattered edits (blocks inserted and removed,
// values overwritten), aligns them with the program's own alignment (linked
// from the core library) and prints the median wall-clock and processor
// times in microseconds (on a loaded machine the processor time shows the
// cost), the bytes the alignment kept, the bytes no edit touched and the
// peak RSS in KiB: "WALL_US CPU_US SHARED UNTOUCHED RSS_KIB".
//
// Usage: align_cost RUNS
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/engine/alignment.h"

namespace {

using namespace brenmarrow;
using Bytes = std::vector<uint8_t>;

int64_t nowUs(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

Bytes makeOlder(size_t size, std::mt19937_64& gen) {
  Bytes out(size);
  for (size_t i = 0; i + 8 <= size; i += 8) {
    uint64_t r = gen();
    for (int j = 0; j < 8; ++j) out[i + j] = uint8_t(r >> (8 * j));
  }
  // Zero-filled and repeated stretches, as saves have them.
  for (size_t at = 0; at + 70000 < size; at += 1 << 20) {
    std::fill(out.begin() + at, out.begin() + at + 4096, 0);
    for (size_t i = 0; i < 65536; ++i) out[at + 4096 + i] = out[at + 4096 + i % 48];
  }
  return out;
}

// Edits at sorted random places of the older version; untouched counts the
// older bytes no edit removed or overwrote.
Bytes makeNewer(const Bytes& older, int edits, std::mt19937_64& gen, int64_t& untouched) {
  std::vector<size_t> at(edits);
  for (size_t& a : at) a = gen() % (older.size() - 64);
  std::sort(at.begin(), at.end());
  Bytes out;
  out.reserve(older.size() + older.size() / 64);
  size_t from = 0;
  untouched = int64_t(older.size());
  for (size_t a : at) {
    if (a < from) continue;
    out.insert(out.end(), older.begin() + from, older.begin() + a);
    size_t length = 1 + gen() % 48;
    switch (gen() % 3) {
      case 0:  // a block inserted
        for (size_t i = 0; i < length; ++i) out.push_back(uint8_t(gen()));
        from = a;
        break;
      case 1:  // a block removed
        from = a + length;
        untouched -= int64_t(length);
        break;
      default:  // a value overwritten
        for (size_t i = 0; i < 4; ++i) out.push_back(uint8_t(older[a + i] + 1));
        from = a + 4;
        untouched -= 4;
        break;
    }
  }
  out.insert(out.end(), older.begin() + from, older.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  if (runs < 1) runs = 1;
  std::mt19937_64 gen(20261213);
  Bytes older = makeOlder(64u << 20, gen);
  int64_t untouched = 0;
  Bytes newer = makeNewer(older, 10000, gen, untouched);
  std::vector<int64_t> times, cpuTimes;
  int64_t shared = 0;
  for (int r = 0; r < runs; ++r) {
    int64_t t0 = nowUs(CLOCK_MONOTONIC), c0 = nowUs(CLOCK_PROCESS_CPUTIME_ID);
    Alignment al = Alignment::of(ByteSpan{older.data(), int64_t(older.size())}, ByteSpan{newer.data(), int64_t(newer.size())});
    cpuTimes.push_back(nowUs(CLOCK_PROCESS_CPUTIME_ID) - c0);
    times.push_back(nowUs(CLOCK_MONOTONIC) - t0);
    shared = al.sharedBytes();
  }
  std::sort(times.begin(), times.end());
  std::sort(cpuTimes.begin(), cpuTimes.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%lld %lld %lld %lld %ld\n", static_cast<long long>(times[times.size() / 2]),
              static_cast<long long>(cpuTimes[cpuTimes.size() / 2]), static_cast<long long>(shared),
              static_cast<long long>(untouched), usage.ru_maxrss);
  return 0;
}
