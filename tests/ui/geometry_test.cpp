#include "ui/geometry.h"

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

TEST(Geometry, FitIntoMovesThenShrinks) {
  struct Case {
    const char* name;
    Rect in;
    int deskW, deskH;
    Rect out;
  } cases[] = {
      {"fits already", {1, 1, 79, 14}, 80, 48, {1, 1, 79, 14}},
      {"moved left and up", {50, 20, 30, 15}, 60, 30, {30, 15, 30, 15}},
      {"shrunk to the desktop", {1, 1, 79, 14}, 40, 10, {0, 0, 40, 10}},
      {"negative position", {-5, -3, 20, 5}, 80, 48, {0, 0, 20, 5}},
      {"minimum size kept", {0, 0, 30, 15}, 10, 3, {0, 0, 15, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = fitInto(c.in, c.deskW, c.deskH, 15, 4);
    EXPECT_EQ(r, c.out) << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

// A window squeezed by a shrinking desktop goes back to its own place and
// size when the desktop grows, in steps as the desktop grows; one the user
// moved or resized meanwhile stays where the user put it.
TEST(Geometry, PlaceMemoryRestoresAfterAShrink) {
  const Rect own{30, 20, 45, 13};
  PlaceMemory m;
  m.note(own);
  EXPECT_EQ(m.fit(80, 48, 15, 4), own);
  Rect now = m.fit(40, 10, 15, 4);
  EXPECT_EQ(now, (Rect{0, 0, 40, 10}));
  m.note(now);
  now = m.fit(60, 30, 15, 4);  // partly grown: as near to its own as it fits
  EXPECT_EQ(now, (Rect{15, 17, 45, 13}));
  m.note(now);
  EXPECT_EQ(m.fit(80, 48, 15, 4), own);
  m.note(own);
  EXPECT_EQ(m.fit(100, 50, 15, 4), own);

  // Moved by the user while squeezed: the new place is its own.
  m.note(own);
  now = m.fit(40, 10, 15, 4);
  const Rect moved{2, 1, 20, 6};
  m.note(moved);
  EXPECT_EQ(m.fit(80, 48, 15, 4), moved);
}

}  // namespace
}  // namespace brenmarrow
