/*
 * Tests the ~x~ hot-key markup. hotkeyMarkup rewrites it as &-markup, doubling a lone & but
 * turning & into + in a text that has a marker. plainText drops the tildes, and hotkeyLetter gives
 * the lowercased first marked character or 0. highlightRuns splits a text into alternating plain
 * and marked runs.
 */
#include "ui/hotkey_text.h"

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

TEST(HotkeyText, Markup) {
  struct Case {
    std::string in, markup, plain;
    char letter;
  } cases[] = {
      {"~O~pen...", "&Open...", "Open...", 'o'},
      {"E~x~it", "E&xit", "Exit", 'x'},
      {"Game viewer", "Game viewer", "Game viewer", 0},
      {"~Alt-X~ Exit", "&Alt-X Exit", "Alt-X Exit", 'a'},
      {"Save & exit", "Save && exit", "Save & exit", 0},
      {"R&D ~n~ow", "R+D &now", "R&D now", 'n'},
      {"", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(hotkeyMarkup(c.in), c.markup);
    EXPECT_EQ(plainText(c.in), c.plain);
    EXPECT_EQ(hotkeyLetter(c.in), c.letter);
  }
}

TEST(HotkeyText, HighlightRunsAlternate) {
  // The run list starts with a plain run even when nothing comes before the marker, so runs 0 and
  // 2 are plain and run 1 is marked.
  const auto runs = highlightRuns("~Alt-X~ Exit");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "");
  EXPECT_FALSE(runs[0].highlighted);
  EXPECT_EQ(runs[1].text, "Alt-X");
  EXPECT_TRUE(runs[1].highlighted);
  EXPECT_EQ(runs[2].text, " Exit");
  EXPECT_FALSE(runs[2].highlighted);
}

}  // namespace
}  // namespace brenmarrow
