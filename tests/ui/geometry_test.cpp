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

}  // namespace
}  // namespace brenmarrow
