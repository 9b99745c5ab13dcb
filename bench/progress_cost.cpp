// What progress reporting costs a pass: runs the program's own value search
// (linked from the core library) over a file twice in turn, once with a
// frontend that ignores progress and once with one that, like the
// full-screen program, takes the time at every report and draws the
// percentage and the count at most five times a second. Prints the fastest
// times in microseconds: "OFF ON HITS" (a pass of a few tens of
// milliseconds varies more with the machine's load than with its progress
// reports; the fastest run shows what the reports cost).
//
// Usage: progress_cost FILE HEXBYTES RUNS
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/engine/offset_sink.h"
#include "core/engine/search.h"
#include "core/hex_file.h"

namespace {

using namespace brenmarrow;

int64_t nowUs(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Counts the hits, as a list would take them, without writing them.
class CountingSink : public OffsetSink {
 public:
  void addKept(const int32_t* offs, size_t count) override {
    if (count) last = offs[count - 1];
    hits += static_cast<int64_t>(count);
  }
  int64_t hits = 0;
  int32_t last = -1;
};

class DrawingSink : public CountingSink {
 public:
  bool sliceDone(int64_t done, int64_t total) override {
    int64_t now = nowUs(CLOCK_MONOTONIC_COARSE);
    if (now - drawnAt >= 200000) {
      drawnAt = now;
      std::snprintf(line, sizeof line, "%3d%%  %lld found", total ? int(done * 100 / total) : 100,
                    static_cast<long long>(hits));
      std::fputs(line, sink);
      std::fflush(sink);
    }
    return true;
  }
  char line[64];
  int64_t drawnAt = 0;
  FILE* sink = std::fopen("/dev/null", "w");
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FILE HEXBYTES RUNS\n", argv[0]);
    return 2;
  }
  std::vector<uint8_t> value;
  for (size_t i = 0; argv[2][i] && argv[2][i + 1]; i += 2) {
    char pair[3] = {argv[2][i], argv[2][i + 1], 0};
    value.push_back(uint8_t(std::strtol(pair, nullptr, 16)));
  }
  int runs = std::atoi(argv[3]);
  HexFile file(argv[1]);
  if (!file.isOpen() || value.empty() || runs < 1) return 2;
  std::vector<int64_t> off, on;
  int64_t hits = -1;
  // Rounds alternate which variant runs first, so that neither gains from
  // the other having just warmed the caches.
  for (int r = 0; r <= runs; ++r) {
    for (int turn = 0; turn < 2; ++turn) {
      int withProgress = (r + turn) % 2;
      CountingSink quiet;
      DrawingSink drawing;
      CountingSink& sink = withProgress ? drawing : quiet;
      int64_t t0 = nowUs(CLOCK_MONOTONIC);
      scanForValue(file, value.data(), static_cast<int32_t>(value.size()), 0, int64_t(1) << 40, 1, sink);
      int64_t t1 = nowUs(CLOCK_MONOTONIC);
      if (hits >= 0 && sink.hits != hits) {
        std::fprintf(stderr, "progress_cost: %lld hits, before %lld\n", static_cast<long long>(sink.hits),
                     static_cast<long long>(hits));
        return 1;
      }
      hits = sink.hits;
      if (r > 0) (withProgress ? on : off).push_back(t1 - t0);  // round 0 warms up
    }
  }
  std::sort(off.begin(), off.end());
  std::sort(on.begin(), on.end());
  std::printf("%lld %lld %lld\n", static_cast<long long>(off.front()), static_cast<long long>(on.front()),
              static_cast<long long>(hits));
  return 0;
}
