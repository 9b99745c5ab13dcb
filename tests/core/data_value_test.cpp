// Data words into bytes: numbers, quoted texts, byte order and resizing.
#include "core/data_value.h"
#include "core/value_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brenmarrow {
namespace {

// Prints each of the value's length() bytes as two upper-case hex digits, with a space before
// every pair but the first, so a value with no bytes prints as the empty string that the cases use
// for no value.
std::string hexOf(const DataValue& v) {
  std::string out;
  char pair[4];
  for (int32_t i = 0; i < v.length(); ++i) {
    std::snprintf(pair, sizeof pair, i ? " %02X" : "%02X", v.bytes[i]);
    out += pair;
  }
  return out;
}

// One word and the hex text hexOf should give for it. An empty bytes string means the word yields
// no bytes.
struct WordCase {
  const char* word;
  const char* bytes;  // "" for no value
};

// Unsized numbers take the fewest of 1, 2 or 4 bytes, low byte first. 255 is FF, but 256 needs 00
// 01. 32767 still fits 2 bytes, while 32768 moves to 4. -128 fits one byte, while -200 becomes 38
// FF. A trailing s or i forces 2 bytes and l forces 4, and 12S matches 12s. A leading 0 reads
// octal, so 010 is 08.
TEST(ParseDataTest, NumberWords) {
  const WordCase cases[] = {
      {"5", "05"},          {"255", "FF"},        {"256", "00 01"},     {"32767", "FF 7F"},
      {"32768", "00 80 00 00"}, {"0x1234", "34 12"}, {"010", "08"},   {"0", "00"},
      {"-1", "FF"},         {"-200", "38 FF"},     {"-128", "80"},       {"-40000", "C0 63 FF FF"},       {"-1l", "FF FF FF FF"}, {"5s", "05 00"},
      {"7i", "07 00"},      {"100l", "64 00 00 00"}, {"abc", ""},       {"12S", "0C 00"},
      {"12s", "0C 00"},     {"-", ""},            {"x", ""},            {"", ""},
      {"0xffffffff", "FF FF FF FF"}, {"70000", "70 11 01 00"},
      {"0x0102", "02 01"},  {"1000", "E8 03"},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(hexOf(parseData(c.word)), c.bytes);
  }
}

TEST(ParseDataTest, WordsThatStartAsNumbersButEndOtherwiseAreMalformed) {
  // Each of these begins like a number but goes on with something a number cannot hold: an 8 or 9
  // after an octal 0, a bare or signed 0x, an exponent, a point, two size letters or a trailing
  // space. Each is flagged malformed and carries no bytes.
  for (const char* word : {"12abc", "0x", "0x-1", "08", "1e3", "5.5", "5sl", "0xg", "-0x", "12 ", "7q"}) {
    SCOPED_TRACE(word);
    const DataValue v = parseData(word);
    EXPECT_TRUE(v.malformed);
    EXPECT_EQ(v.length(), 0);
  }
  // Words that never start as a number, and quoted texts, are not malformed even when they give no
  // bytes.
  for (const char* word : {"abc", "-", "x", "\"12abc\""}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(parseData(word).malformed);
  }
}

// \x takes at most two hex digits, so \x414 is 41 34, and with no digits it gives 00. \0 gives 00
// and leaves the next digit literal. Text after the closing quote is dropped. A missing closing
// quote keeps what was read, and a lone trailing backslash adds 00.
TEST(ParseDataTest, QuotedTexts) {
  const WordCase cases[] = {
      {"\"abc\"", "61 62 63"},
      {"\"a\\x41\"", "61 41"},
      {"\"\\x4\"", "04"},
      {"\"\\x\"", "00"},
      {"\"\\x414\"", "41 34"},
      {"\"a\\0b\"", "61 00 62"},
      {"\"\\01\"", "00 31"},
      {"\"\\\"q\\\"\"", "22 71 22"},
      {"\"\"", ""},
      {"\"", ""},
      {"\"a b\"", "61 20 62"},
      {"\"ab\"cd", "61 62"},
      {"\"ab\\\\\"", "61 62 5C"},
      {"\"ab\\", "61 62 00"},
      {"\"ab", "61 62"},
      {"\"\\x41bc\"", "41 62 63"},
      {"\"ab\\x00\"", "61 62 00"},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(hexOf(parseData(c.word)), c.bytes);
  }
}

TEST(ParseDataTest, ReadsWholeNumberWords) {
  using R = NumberReading;
  const struct {
    const char* word;
    R reading;
    int64_t value;
    int sizedWidth;  // 0: no size letter
  } cases[] = {
      {"0x141", R::whole, 321, 0}, {"-1", R::whole, -1, 0},     {"+7", R::whole, 7, 0},
      {"017", R::whole, 15, 0},    {"0X1f", R::whole, 31, 0},   {"9z", R::malformed, 0, 0},
      {"", R::none, 0, 0},         {"-", R::none, 0, 0},        {"z", R::none, 0, 0},
      {"0", R::whole, 0, 0},       {"99999999999999999999", R::whole, INT64_MAX, 0},
      {"5l", R::whole, 5, 4},      {"0x10s", R::whole, 16, 2},  {"019", R::malformed, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // The value starts as -12345 so a whole reading is seen to overwrite it. Readings that are not
    // whole skip the checks below, since only a whole reading's value and size letter are
    // compared.
    int64_t value = -12345;
    const ValueKind* sized = nullptr;
    // Twenty nines clamp to INT64_MAX rather than wrap. A size letter sets sized to a kind whose
    // width is 2 or 4.
    EXPECT_EQ(readNumberWord(c.word, value, &sized), c.reading);
    if (c.reading != R::whole) continue;
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(sized ? sized->width : 0, c.sizedWidth);
  }
}

// Only 2- and 4-byte values are reversed. A 1-byte number and a 3-byte text keep their order.
TEST(DataValueTest, SwappedReversesTwoAndFourBytesOnly) {
  const WordCase cases[] = {
      {"1000", "03 E8"}, {"100l", "00 00 00 64"}, {"5", "05"}, {"\"abc\"", "61 62 63"},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(hexOf(swapped(parseData(c.word))), c.bytes);
  }
}

// Cutting keeps the leading low bytes, so 256 (00 01) cut to one byte is 00. Widening fills a
// negative number with FF, as -1 becomes FF FF FF FF, and fills positives and texts with 00.
TEST(DataValueTest, ResizeCutsOrPadsTheEnd) {
  const struct {
    const char* word;
    int16_t size;
    const char* bytes;
  } cases[] = {
      {"256", 1, "00"},          {"5", 4, "05 00 00 00"},     {"-1", 4, "FF FF FF FF"},
      {"1000", 4, "E8 03 00 00"}, {"\"abcdef\"", 2, "61 62"}, {"\"ab\"", 6, "61 62 00 00 00 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    DataValue v = parseData(c.word);
    resize(v, c.size);
    EXPECT_EQ(hexOf(v), c.bytes);
  }
}

// dataSize 0 keeps the parsed width. Resizing comes first, so 100000 (A0 86 01 00) loses its high
// bytes to A0 86 before the swap gives 86 A0. "abc" padded to 4 and swapped gives 00 63 62 61,
// while unpadded it stays unswapped.
TEST(DataValueTest, ShapeValueResizesThenSwaps) {
  const struct {
    const char* word;
    int16_t dataSize;
    bool motorola;
    const char* bytes;
  } cases[] = {
      {"1000", 0, false, "E8 03"},       {"1000", 0, true, "03 E8"},          {"1000", 4, true, "00 00 03 E8"},
      {"100000", 2, true, "86 A0"},      {"5", 2, false, "05 00"},            {"\"abc\"", 4, true, "00 63 62 61"},
      {"\"abc\"", 0, true, "61 62 63"}, {"5", 1, true, "05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.word << " dataSize=" << c.dataSize << " motorola=" << c.motorola);
    DataValue v = parseData(c.word);
    shapeValue(v, c.dataSize, c.motorola);
    EXPECT_EQ(hexOf(v), c.bytes);
  }
}

// Copy construction and assignment each give the copy its own bytes, so editing b or c leaves the
// value it came from unchanged.
TEST(DataValueTest, CopiesOwnTheirBytes) {
  DataValue a = parseData("\"hello\"");
  DataValue b(a);
  b.bytes[0] = 'j';
  DataValue c;
  c = b;
  c.bytes[1] = 'o';
  EXPECT_EQ(hexOf(a), "68 65 6C 6C 6F");
  EXPECT_EQ(hexOf(b), "6A 65 6C 6C 6F");
  EXPECT_EQ(hexOf(c), "6A 6F 6C 6C 6F");
  DataValue empty;
  EXPECT_EQ(empty.length(), 0);
}

}  // namespace
}  // namespace brenmarrow
