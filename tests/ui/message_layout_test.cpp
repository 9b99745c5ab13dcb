/*
 * Checks the geometry `layoutMessage` computes for a message box in an 80-by-50 area. It covers
 * how the text and title set the frame's size, where the frame lands for each placement flag and
 * mouse cell, and where text lines and buttons sit inside it. It also checks the opening animation
 * built by `animationStart` and `animationSteps`. Each case compares fields of the returned
 * `MessageLayout` with numbers worked out by hand.
 */
#include "ui/message_layout.h"

#include <gtest/gtest.h>

#include "core/frontend.h"

namespace brenmarrow {
namespace {

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(MessageLayout, SizesFromTextAndTitle) {
  struct Case {
    std::string text, title;
    int lines, textWidth, width, height;
  } cases[] = {
      {"Hello\n", "Request", 1, 17, 20, 6},                    // title length + 10 wins
      {"", "Request", 0, 17, 20, 5},                           // no line feed: no lines
      {"text without line feed", "Request", 0, 17, 20, 5},     // the unterminated rest is not measured
      {repeat("x\n", 25), "Request", 20, 17, 20, 25},          // only the first 20 lines
      {repeat("y", 100) + "\nshort\n", "Request", 2, 75, 78, 7},  // width capped at 75
      {"a fairly long line of thirty-one\n", "T", 1, 32, 35, 6},
  };
  for (const auto& c : cases) {
    // The arguments are text, title, placement flags, alignment, the 80 by 50 area and an optional
    // mouse cell; every case here is centred with no mouse.
    const MessageLayout m = layoutMessage(c.text, c.title, msgCentered, TextAlign::centred, 80, 50, {});
    SCOPED_TRACE("text=\"" + c.text.substr(0, 40) + "\" title=" + c.title);
    EXPECT_EQ(m.lineCount, c.lines);
    EXPECT_EQ(m.textWidth, c.textWidth);
    EXPECT_EQ(m.frame.width, c.width);
    EXPECT_EQ(m.frame.height, c.height);
    // The `lines` vector holds exactly the lines counted, so an unterminated rest adds no entry.
    EXPECT_EQ(static_cast<int>(m.lines.size()), c.lines);
  }
}

TEST(MessageLayout, LongLineIsCutAndNextLineShownNormally) {
  const MessageLayout m =
      layoutMessage(repeat("y", 100) + "\nnext\n", "Request", msgCentered, TextAlign::centred, 80, 50, {});
  ASSERT_EQ(m.lines.size(), 2u);
  // The long line is cut at the 75-cell cap, not wrapped, so "next" stays on row 2 right after it.
  EXPECT_EQ(m.lines[0].text, std::wstring(75, L'y'));
  EXPECT_EQ(m.lines[1].text, L"next");
  EXPECT_EQ(m.lines[1].row, 2);
}

// For the 20-wide frame of "Hello", centring gives x = (80 - 20) / 2 = 30, and clamping at the
// right edge gives 60 = 80 - 20.
TEST(MessageLayout, Placement) {
  struct Case {
    const char* name;
    int flags;
    std::optional<Cell> mouse;
    int x, y;
  } cases[] = {
      {"centred", msgCentered, Cell{5, 5}, 30, 21},
      {"centred wins over top-left", msgCentered | msgTopLeft, {}, 30, 21},
      {"top-left", msgTopLeft, Cell{60, 40}, 0, 0},
      {"mouse in the top-left corner", 0, Cell{0, 0}, 0, 0},
      {"near the mouse", 0, Cell{40, 30}, 30, 26},
      {"mouse at the bottom right is clamped", 0, Cell{79, 49}, 60, 42},
      {"no mouse seen yet: centred", 0, {}, 30, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MessageLayout m = layoutMessage("Hello\n", "Request", c.flags, TextAlign::centred, 80, 50, c.mouse);
    EXPECT_EQ(m.frame.x, c.x);
    EXPECT_EQ(m.frame.y, c.y);
  }
}

TEST(MessageLayout, LineColumnsByAlignment) {
  struct Case {
    TextAlign align;
    int column;
  } cases[] = {{TextAlign::centred, (17 - 5) / 2 + 2}, {TextAlign::left, 1}, {TextAlign::right, 17 - 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const MessageLayout m = layoutMessage("Hello\n", "Request", msgCentered, c.align, 80, 50, {});
    ASSERT_EQ(m.lines.size(), 1u);
    EXPECT_EQ(m.lines[0].column, c.column);
    EXPECT_EQ(m.lines[0].row, 1);
  }
}

TEST(MessageLayout, ButtonPlacement) {
  const MessageLayout m = layoutMessage("Hello\n", "Request", msgCentered, TextAlign::centred, 80, 50, {});
  // For the one-line "Hello" box, the buttons sit in column 5 on row 3, below text row 1.
  EXPECT_EQ(m.buttonColumn, 5);
  EXPECT_EQ(m.buttonRow, 3);
}

TEST(MessageLayout, AnimationGrowsOutwardOneCellPerStep) {
  const Rect target{30, 21, 20, 6};
  const Rect start = animationStart(target);
  // The animation starts from a small box near the target's middle, with corners (33, 22) and (40,
  // 24) for the 20 by 6 target.
  EXPECT_EQ(start, fromCorners(33, 22, 40, 24));
  const std::vector<Rect> steps = animationSteps(start, target);
  // max(W - W/2, H - H/2, W/2 - 7, H/2 - 2) moving passes.
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps.back(), target);
  Rect previous = start;
  // Each step never shrinks and moves any left or right edge by at most one cell.
  for (const Rect& r : steps) {
    EXPECT_LE(r.x, previous.x);
    EXPECT_LE(r.y, previous.y);
    EXPECT_GE(r.right(), previous.right());
    EXPECT_GE(r.bottom(), previous.bottom());
    EXPECT_LE(previous.x - r.x, 1);
    EXPECT_LE(r.right() - previous.right(), 1);
    previous = r;
  }
}

TEST(MessageLayout, AnimationNeverExceedsFortySteps) {
  const MessageLayout m =
      layoutMessage(repeat(repeat("z", 80) + "\n", 30), "Request", msgCentered, TextAlign::centred, 80, 50, {});
  // Thirty lines of 80 characters give the largest frame: 75 wide and capped at 20 lines, yet it
  // still takes at most 40 steps.
  EXPECT_LE(animationSteps(animationStart(m.frame), m.frame).size(), 40u);
}

}  // namespace
}  // namespace brenmarrow
