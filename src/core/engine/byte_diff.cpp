// Myers' greedy diff with the furthest-reaching path of every diagonal kept
// per edit count, so that the path is walked back from the end.
#include "core/engine/byte_diff.h"

#include <algorithm>

namespace brenmarrow {

namespace {

// Adds count bytes of one kind at the front of runs being built backwards.
void addRun(std::vector<DiffRun>& reversed, int64_t oldCount, int64_t newCount, bool same) {
  if (oldCount == 0 && newCount == 0) return;
  if (!reversed.empty() && reversed.back().same == same) {
    reversed.back().oldLength += oldCount;
    reversed.back().newLength += newCount;
    return;
  }
  reversed.push_back(DiffRun{oldCount, newCount, same});
}

}  // namespace

bool diffBytes(const uint8_t* a, int64_t n, const uint8_t* b, int64_t m, int32_t maxEdits,
               std::vector<DiffRun>& runs) {
  runs.clear();
  if (maxEdits < 0) return false;
  const int64_t offset = int64_t(maxEdits) + 1;  // diagonal k lives at v[k + offset]
  std::vector<int64_t> v(static_cast<size_t>(2 * offset + 1), 0);
  std::vector<std::vector<int64_t>> trace;  // v as each edit count began
  int64_t found = -1;
  for (int64_t d = 0; d <= maxEdits && found < 0; ++d) {
    trace.push_back(v);
    for (int64_t k = -d; k <= d; k += 2) {
      int64_t x = (k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset])) ? v[k + 1 + offset]
                                                                                : v[k - 1 + offset] + 1;
      int64_t y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      v[k + offset] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return false;

  std::vector<DiffRun> reversed;
  int64_t x = n, y = m;
  for (int64_t d = found; d >= 0; --d) {
    const std::vector<int64_t>& pv = trace[static_cast<size_t>(d)];
    const int64_t k = x - y;
    const int64_t prevK = (k == -d || (k != d && pv[k - 1 + offset] < pv[k + 1 + offset])) ? k + 1 : k - 1;
    const int64_t prevX = pv[prevK + offset];
    const int64_t prevY = prevX - prevK;
    const int64_t snake = std::min(x - std::max<int64_t>(prevX, 0), y - std::max<int64_t>(prevY, 0));
    addRun(reversed, snake, snake, true);
    x -= snake;
    y -= snake;
    if (d > 0) {
      if (x == prevX)
        addRun(reversed, 0, 1, false);  // a byte of b inserted
      else
        addRun(reversed, 1, 0, false);  // a byte of a deleted
    }
    x = prevX;
    y = prevY;
  }
  runs.assign(reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace brenmarrow
