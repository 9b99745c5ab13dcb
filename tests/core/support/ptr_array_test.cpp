/*
 * Tests PtrArray, an array of pointer slots that grows as needed. Both append() and at() hand back
 * a slot to write a pointer into. at() past the end widens the count to index + 1, and clear()
 * empties the array for reuse.
 */
#include "core/support/ptr_array.h"

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

TEST(PtrArrayTest, AppendingKeepsEarlierItems) {
  PtrArray a;
  EXPECT_EQ(a.count(), 0);
  int values[30];
  for (int i = 0; i < 30; ++i) *a.append() = &values[i];
  EXPECT_EQ(a.count(), 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(*a.at(i), &values[i]) << i;
}

TEST(PtrArrayTest, IndexBeyondTheEndGrowsTheCount) {
  PtrArray a;
  // Reading slot 4 of an empty array is enough to make the count 5, with nothing written.
  a.at(4);
  EXPECT_EQ(a.count(), 5);
  int x = 0;
  *a.at(100) = &x;
  EXPECT_EQ(a.count(), 101);
  EXPECT_EQ(*a.at(100), &x);
}

TEST(PtrArrayTest, WorksAgainAfterClear) {
  PtrArray a;
  a.append();
  a.clear();
  EXPECT_EQ(a.count(), 0);
  int x = 0;
  *a.append() = &x;
  EXPECT_EQ(a.count(), 1);
  EXPECT_EQ(*a.at(0), &x);
}

}  // namespace
}  // namespace brenmarrow
