// The value kinds table: lookups by width and letter, and the values of
// bytes in both byte orders.
#include "core/value_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace brenmarrow {
namespace {

TEST(ValueKinds, IntegerRowsAreFoundByWidthAndLetter) {
  const struct {
    char letter;
    int width;  // 0: the letter asks for no row
  } cases[] = {{'s', 2}, {'S', 2}, {'i', 2}, {'l', 4}, {'L', 4}, {'x', 0}, {'0', 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    const ValueKind* kind = kindOfSizeLetter(c.letter);
    if (c.width == 0) {
      EXPECT_EQ(kind, nullptr);
      continue;
    }
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->width, c.width);
    // The row found by letter must be the very row integerKindOfWidth returns for its width.
    EXPECT_EQ(integerKindOfWidth(c.width), kind);
  }
  EXPECT_EQ(integerKindOfWidth(3), nullptr);
  for (int i = 0; i < valueKindCount(); ++i) {
    const ValueKind& kind = valueKindAt(i);
    // Each row's index must be found again from its class and width; rfind at position 0 tests
    // that the option starts with "dataSize=".
    EXPECT_EQ(valueKindIndex(kind.kind, kind.width), i);
    EXPECT_EQ(std::string(kind.option).rfind("dataSize=", 0), 0u) << kind.option;
  }
}

TEST(ValueKinds, ClassNamesGoBothWays) {
  for (ValueClass kind : {ValueClass::integer, ValueClass::floating, ValueClass::text}) {
    ValueClass back = ValueClass::integer;
    // valueClassNamed reports success as a bool and writes the class through its second argument.
    ASSERT_TRUE(valueClassNamed(valueClassName(kind), back));
    EXPECT_EQ(back, kind);
  }
  ValueClass unknown;
  EXPECT_FALSE(valueClassNamed("complex", unknown));
}

TEST(ValueKinds, FormatsBytesInBothOrders) {
  const uint8_t bytes[] = {0xfe, 0x06, 0x00, 0x80, 0x41, 0x00};
  // Worked cases: fe 06 low byte first is 0x06fe = 1790. High byte first it is 0xfe06 = 65030,
  // shown with the signed value 65030 - 65536 = -506 because the top bit is set. Offset 2 high
  // first, 00 80 41 00, is 0x00804100 = 8405248, and width 3 has no row, so it gives empty text.
  const struct {
    int offset;
    ValueClass kind;
    int width;
    bool highFirst;
    const char* shown;
  } cases[] = {
      {0, ValueClass::integer, 2, false, "1790"},
      {0, ValueClass::integer, 2, true, "65030 (-506)"},
      {0, ValueClass::integer, 1, false, "254 (-2)"},
      {1, ValueClass::integer, 1, false, "6"},
      {0, ValueClass::integer, 4, false, "2147485438 (-2147481858)"},
      {2, ValueClass::integer, 4, true, "8405248"},
      {4, ValueClass::text, 2, false, "\"A\\x00\""},
      {0, ValueClass::integer, 3, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_STREQ(formatValue(bytes + c.offset, c.kind, c.width, c.highFirst).c_str(), c.shown);
  }
}

}  // namespace
}  // namespace brenmarrow
