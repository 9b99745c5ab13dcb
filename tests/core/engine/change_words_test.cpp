// The change data words: which words are read, with their amounts, and how
// each compares a value now with the value then, at each width and byte order.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/engine/change_words.h"

namespace brenmarrow {
namespace {

// A bare word reads with byAmount false. "=amount" is accepted only on increased and decreased, in
// decimal or 0x hex, and must be positive. A zero, negative or empty amount is refused, as are
// trailing letters and a plain number.
TEST(ChangeWords, WordsAndAmountsAreReadOrRefused) {
  struct Case {
    const char* word;
    bool read;
    ChangeTest::Kind kind;
    bool byAmount;
    uint64_t amount;
  };
  const Case cases[] = {
      {"changed", true, ChangeTest::Changed, false, 0},
      {"unchanged", true, ChangeTest::Unchanged, false, 0},
      {"increased", true, ChangeTest::Increased, false, 0},
      {"decreased", true, ChangeTest::Decreased, false, 0},
      {"increased=5", true, ChangeTest::Increased, true, 5},
      {"decreased=0x10", true, ChangeTest::Decreased, true, 16},
      {"decreased=0", false, ChangeTest::Changed, false, 0},
      {"decreased=-3", false, ChangeTest::Changed, false, 0},
      {"increased=", false, ChangeTest::Changed, false, 0},
      {"changed=4", false, ChangeTest::Changed, false, 0},
      {"changedx", false, ChangeTest::Changed, false, 0},
      {"1500", false, ChangeTest::Changed, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ChangeTest t;
    ASSERT_EQ(parseChangeWord(c.word, t), c.read);
    if (!c.read) continue;
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_EQ(t.byAmount, c.byAmount);
    // amount is checked only when byAmount is set, since a bare word carries none.
    if (c.byAmount) {
      EXPECT_EQ(t.amount, c.amount);
    }
  }
}

// Values are read low byte first unless motorola. So {0x00,0x02} is 512 against 511 for
// {0xff,0x01}, while read high byte first they are 2 against 65281. At width 4, 1 against 256 is a
// drop of 255: it satisfies decreased=255 but not decreased=256.
TEST(ChangeWords, EachWordComparesTheValuesAtItsWidthAndByteOrder) {
  struct Case {
    const char* word;
    int width;
    bool motorola;
    uint8_t now[4];
    uint8_t then[4];
    bool holds;
  };
  const Case cases[] = {
      {"changed", 1, false, {5}, {5}, false},
      {"changed", 1, false, {5}, {6}, true},
      {"unchanged", 2, false, {1, 2}, {1, 2}, true},
      {"increased", 2, false, {0x00, 0x02}, {0xff, 0x01}, true},     // 512 > 511
      {"increased", 2, true, {0x00, 0x02}, {0xff, 0x01}, false},     // 2 < 65281
      {"decreased", 4, false, {1, 0, 0, 0}, {0, 1, 0, 0}, true},
      {"decreased=255", 4, false, {1, 0, 0, 0}, {0, 1, 0, 0}, true},
      {"decreased=256", 4, false, {1, 0, 0, 0}, {0, 1, 0, 0}, false},
      {"increased=3", 1, false, {8}, {5}, true},
      {"increased=3", 1, false, {5}, {8}, false},
      {"decreased=3", 1, false, {5}, {8}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " width " + std::to_string(c.width) + (c.motorola ? " motorola" : ""));
    ChangeTest t;
    ASSERT_TRUE(parseChangeWord(c.word, t));
    // parseChangeWord sets only kind and amount here; width and byte order are filled in
    // afterwards by the caller.
    t.width = c.width;
    t.motorola = c.motorola;
    EXPECT_EQ(t.holds(c.now, c.then), c.holds);
  }
}

}  // namespace
}  // namespace brenmarrow
