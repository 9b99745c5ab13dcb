// The one table of comparison operators: words, alternative spellings and
// the order the compare dialog shows them in.
#include "core/engine/compare_operators.h"

#include <gtest/gtest.h>

#include <set>

namespace brenmarrow {
namespace {

// The table order is ==, !=, <, >, <=, >=. Each index gives a distinct operator, and its table
// text, operatorText and strict operatorNamedBy all agree. opNone has empty text.
TEST(CompareOperatorsTest, EachOperatorOnceWithItsCanonicalWord) {
  const struct {
    CompareOp op;
    const char* text;
  } expected[] = {{opEqual, "=="}, {opNotEqual, "!="}, {opLess, "<"},
                  {opGreater, ">"}, {opLessEqual, "<="}, {opGreaterEqual, ">="}};
  ASSERT_EQ(compareOperatorCount, 6);
  std::set<int> seen;
  for (int i = 0; i < compareOperatorCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(compareOperatorAt(i).op, expected[i].op);
    EXPECT_STREQ(compareOperatorAt(i).text, expected[i].text);
    EXPECT_STREQ(operatorText(expected[i].op), expected[i].text);
    EXPECT_EQ(operatorNamedBy(expected[i].text, false), expected[i].op);
    seen.insert(compareOperatorAt(i).op);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_STREQ(operatorText(opNone), "");
}

// compareOperatorAt checks its index at both ends. A death test expects exit code 3 and "program
// halted" on stderr.
TEST(CompareOperatorsTest, AnIndexOutsideTheTableHalts) {
  EXPECT_EXIT(compareOperatorAt(compareOperatorCount), testing::ExitedWithCode(3), "program halted");
  EXPECT_EXIT(compareOperatorAt(-1), testing::ExitedWithCode(3), "program halted");
}

}  // namespace
}  // namespace brenmarrow
