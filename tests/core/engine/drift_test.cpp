// The drift search of a narrowing pass: every place of the value at most
// drift bytes from an offset of the previous list, each once and
// ascending, against a brute-force scan; and the option as the search
// command parses, reports and uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/engine/offset_sink.h"
#include "core/engine/scan_sinks.h"
#include "core/engine/search.h"
#include "core/interpreter_fixture.h"
#include "core/support/texts.h"

namespace brenmarrow {
namespace {

using Offsets = std::vector<int32_t>;
using test::ListSink;

Offsets bruteForce(const std::string& data, const std::string& pattern, int64_t start, int64_t end, int32_t step,
                   const Offsets& list, int64_t drift) {
  // Marks every position within drift of a listed offset.
  std::vector<int> cover(data.size() + 1, 0);
  for (int32_t q : list) {
    int64_t from = q - drift < 0 ? 0 : q - drift;
    int64_t to = q + drift + 1 > static_cast<int64_t>(data.size()) ? data.size() : q + drift + 1;
    if (from >= to) continue;
    cover[from]++;
    cover[to]--;
  }
  for (size_t i = 1; i < cover.size(); ++i) cover[i] += cover[i - 1];
  Offsets out;
  for (int64_t p = start; p < end && p + static_cast<int64_t>(pattern.size()) <= static_cast<int64_t>(data.size());
       p += step)
    if (cover[p] > 0 && data.compare(p, pattern.size(), pattern) == 0) out.push_back(static_cast<int32_t>(p));
  return out;
}

// How many distinct listed offsets have a kept offset at most drift away.
int64_t nearCount(Offsets list, const Offsets& kept, int64_t drift) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  int64_t near = 0;
  for (int32_t q : list) {
    auto first = std::lower_bound(kept.begin(), kept.end(), q - drift);
    near += first != kept.end() && *first <= q + drift;
  }
  return near;
}

TEST(DriftScanTest, AgreesWithABruteForceScan) {
  test::TempDir dir;
  std::mt19937 random(23);
  std::string data(3 * scanBlockSize + 999, 0);
  for (char& c : data) c = "abcd"[random() % 4];
  for (size_t i = scanBlockSize; i < 2 * scanBlockSize; ++i) data[i] = 'a';  // a dense stretch
  test::writeFile(dir.file("data"), data);
  HexFile file(dir.file("data").c_str());
  const int32_t length = static_cast<int32_t>(data.size());
  Offsets sparse, dense, edges = {0, 1, length - 2, length - 1, length + 50};
  for (int32_t p = 0; p < length; ++p) {
    if (random() % 5000 == 0) sparse.push_back(p);
    if (random() % 3 == 0) dense.push_back(p);
  }
  const struct {
    const char* name;
    const Offsets& list;
  } lists[] = {{"sparse", sparse}, {"dense", dense}, {"edges", edges}};
  const struct {
    const char* pattern;
    int64_t start, end;
    int32_t step;
    int64_t drift;
  } cases[] = {
      {"ab", 0, 1 << 30, 1, 0},
      {"ab", 0, 1 << 30, 1, 1},
      {"a", 0, 1 << 30, 1, 100},
      {"abca", 10, 1 << 30, 3, 72},
      {"d", 5000, scanBlockSize + 100, 2, 300},
      {"aaaaaaaaa", 0, 1 << 30, 1, 40},
      {"cd", 0, 1 << 30, 1, 1 << 20},
      {"b", 0, 1 << 30, 7, 2147483647},
  };
  for (const auto& l : lists) {
    for (const auto& c : cases) {
      for (int batch : {2, 4096}) {  // batches that end often, and whole ones
        SCOPED_TRACE(::testing::Message() << l.name << " list, " << c.pattern << " start=" << c.start
                                          << " end=" << c.end << " step=" << c.step << " drift=" << c.drift
                                          << " batch=" << batch);
        ListSink sink(l.list);
        sink.batch = batch;
        scanAroundCandidates(file, reinterpret_cast<const uint8_t*>(c.pattern),
                             static_cast<int32_t>(strlen(c.pattern)), c.start, c.end, c.step, c.drift, sink);
        const Offsets expected = bruteForce(data, c.pattern, c.start, c.end, c.step, l.list, c.drift);
        EXPECT_EQ(sink.hits, expected);
        EXPECT_EQ(sink.near, nearCount(l.list, expected, c.drift));
      }
    }
  }
}

class DriftCommandTest : public test::InterpreterFixture {};

TEST_F(DriftCommandTest, FindsAValueThatMovedBetweenTwoSaves) {
  // The gold (4 bytes) at 300 in the first save; the game stored 100 bytes
  // of new objects before it in the second save, which also holds the old
  // amount at an unrelated place far away.
  std::string first(1000, '\0'), second(1100, '\0');
  first.replace(300, 4, std::string("\x40\xe2\x01\x00", 4));
  std::string path = openSave(1, first);
  run("search 1 123456");
  ASSERT_EQ(records(), (Offsets{300}));
  second.replace(400, 4, std::string("\x1c\xe2\x01\x00", 4));  // 123420 after buying something
  second.replace(900, 4, std::string("\x1c\xe2\x01\x00", 4));
  test::writeFile(path, second);
  // Nothing kept: the list stays, and the narrowing with drift follows at once.
  run("search 1 123420 and");
  EXPECT_EQ(records(), (Offsets{300}));
  std::vector<std::string> logged = run("search 1 123420 and drift=100 nofollow");
  EXPECT_EQ(records(), (Offsets{400}));
  EXPECT_EQ(test::listRecords(previousList()), (Offsets{300}));
  EXPECT_NE(std::find(logged.begin(), logged.end(),
                      XStr::format(lngStr(txt::optionsWithDrift), 0L, 0L, lngStr(txt::sizeAuto), 1, 100L).c_str()),
            logged.end());
  EXPECT_EQ(logged.back(), XStr::format(lngStr(txt::offsetsKeptNear), 1L, 1L, 1L).c_str());
  // Several places near one previous offset are counted as what they are.
  test::writeFile(currentList(), test::recordBytes({300, 700}));
  logged = run("search 1 123420 and drift=600 nofollow");
  EXPECT_EQ(records(), (Offsets{400, 900}));
  EXPECT_EQ(logged.back(), XStr::format(lngStr(txt::offsetsKeptNear), 2L, 2L, 2L).c_str());
  test::writeFile(currentList(), test::recordBytes({300, 5000}));
  logged = run("search 1 123420 and drift=600 nofollow");
  EXPECT_EQ(logged.back(), XStr::format(lngStr(txt::offsetsKeptNear), 2L, 1L, 2L).c_str());
  test::writeFile(currentList(), test::recordBytes({300}));
  run("search 1 123420 and drift=99");
  EXPECT_EQ(records(), (Offsets{300})) << "nothing kept: the list stays";
}

TEST_F(DriftCommandTest, BadDriftsEndTheCommandAndAPlainPassSaysItLooksEverywhere) {
  openSave(1, std::string("\x05\x00\x05", 3));
  run("search 1 5");
  for (const char* word : {"x", "-1", "", "2147483648", "99999999999", "1x"}) {
    std::string line = std::string("search 1 5 and drift=") + word;
    SCOPED_TRACE(line);
    const bool tooFar = std::string(word).size() >= 10;
    expectLastLine(line, tooFar ? XStr::format(lngStr(txt::optionOutOfRange), XStr("drift"), XStr(word), 0L,
                                               2147483647L).c_str()
                                : XStr::format(lngStr(txt::badDrift), XStr(word)).c_str());
    EXPECT_EQ(records(), (Offsets{0, 2}));
  }
  std::vector<std::string> logged = run("search 1 5 drift=4");
  EXPECT_NE(std::find(logged.begin(), logged.end(), lngText(txt::driftNeedsAnd)), logged.end());
  EXPECT_EQ(records(), (Offsets{0, 2}));
  EXPECT_EQ(interpreter->options.optDrift, 4);
  run("search 1 5 and drift=0");
  EXPECT_EQ(records(), (Offsets{0, 2}));
}

}  // namespace
}  // namespace brenmarrow
