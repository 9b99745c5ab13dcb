/*
 * Tests XStr on the points a caller cannot guess from its interface. Numbers go through 16 bits,
 * copies are deep but keep the next link, and substr clamps its count. format and construction cut
 * long text at fixed limits, and bad indexes end the process through an assertion. Each test
 * builds small values and checks c_str() and size().
 */
#include "core/support/xstr.h"

#include <gtest/gtest.h>

#include <string>

namespace brenmarrow {
namespace {

// A default, a null pointer and a '\0' character must all give the same empty text, through
// copying and concatenation too.
TEST(XStrTest, EmptyFormsBehaveAlike) {
  XStr fromDefault;
  XStr fromNull(static_cast<const char*>(nullptr));
  XStr fromZeroChar('\0');
  for (const XStr* s : {&fromDefault, &fromNull, &fromZeroChar}) {
    EXPECT_EQ(s->size(), 0);
    EXPECT_STREQ(s->c_str(), "");
    EXPECT_TRUE(*s == XStr(""));
    EXPECT_EQ((*s + *s).size(), 0);
    XStr copy(*s);
    EXPECT_STREQ(copy.c_str(), "");
  }
  EXPECT_STREQ(XStr('a').c_str(), "a");
}

TEST(XStrTest, NumbersAsText) {
  const struct { int n; const char* text; } cases[] = {
      {-32768, "-32768"}, {0, "0"}, {-5, "-5"}, {32767, "32767"}, {70000, "4464"}};
  for (const auto& c : cases) EXPECT_STREQ(XStr(c.n).c_str(), c.text) << c.n;
}

TEST(XStrTest, ConcatenationAndComparison) {
  EXPECT_STREQ((XStr("abc") + XStr("")).c_str(), "abc");
  EXPECT_STREQ((XStr("ab") + XStr("cd")).c_str(), "abcd");
  EXPECT_FALSE(XStr("Abc") == XStr("abc"));
  EXPECT_TRUE(XStr("Abc") != XStr("abc"));
  XStr s("gold");
  s += XStr(" coins");
  EXPECT_STREQ(s.c_str(), "gold coins");
  EXPECT_EQ(s.size(), 10);
}

TEST(XStrTest, SelfAssignmentKeepsText) {
  XStr s("keep");
  XStr& alias = s;
  s = alias;
  EXPECT_STREQ(s.c_str(), "keep");
}

TEST(XStrTest, CopiesAreDeepAndCarryTheLink) {
  XStr other("x");
  XStr a("text");
  // The copy gets its own characters, so writing b[0] leaves a alone, but next is copied as the
  // same pointer.
  a.next = &other;
  XStr b(a);
  b[0] = 'n';
  EXPECT_STREQ(a.c_str(), "text");
  EXPECT_EQ(b.next, &other);
}

TEST(XStrTest, Substr) {
  const struct { int index, count; const char* result; } cases[] = {
      {1, 3, "ell"}, {3, 10, "lo"}, {5, 2, ""}, {9, 1, ""}, {0, 0, ""}, {0, 5, "hello"}};
  XStr hello("hello");
  for (const auto& c : cases)
    EXPECT_STREQ(hello.substr(c.index, c.count).c_str(), c.result) << c.index << "," << c.count;
}

TEST(XStrTest, Contains) {
  const struct { const char* text; const char* sub; int found; } cases[] = {
      {"1234l", "l", 1}, {"abc", "abc", 1}, {"abc", "c", 1}, {"ab", "abc", 0},
      {"a.b", ".", 1},   {"abc", "", 1},    {"", "", 1},     {"abc", "d", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(XStr(c.text).contains(XStr(c.sub)), c.found) << c.text << " / " << c.sub;
}

TEST(XStrTest, NumberReading) {
  const struct { const char* text; int asInt; long asLong; } cases[] = {
      {"42", 42, 42},   {"0x10", 0, 0},         {"", 0, 0},     {"7s", 7, 7},     {"12abc", 12, 12},
      {" -7", -7, -7},  {"100000", -31072, 100000}, {"+3", 3, 3}, {"-", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(XStr(c.text).asInt(), c.asInt) << c.text;
    EXPECT_EQ(XStr(c.text).asLong(), c.asLong) << c.text;
  }
}

TEST(XStrTest, ToLowerLeavesSourceAlone) {
  XStr source("MiXeD 1");
  EXPECT_STREQ(source.toLower().c_str(), "mixed 1");
  EXPECT_STREQ(source.c_str(), "MiXeD 1");
}

TEST(XStrTest, Format) {
  // %s takes an XStr argument as well as a C string.
  EXPECT_STREQ(XStr::format("%s = %s", XStr("Gold"), "1234").c_str(), "Gold = 1234");
  EXPECT_STREQ(XStr::format("= %ld", 70000L).c_str(), "= 70000");
  EXPECT_STREQ(XStr::format("[%s]", XStr("Game 1")).c_str(), "[Game 1]");
}

TEST(XStrTest, LongResultsAreCutNotOverflowed) {
  std::string wide(5000, 'x');
  XStr r = XStr::format("%s", wide.c_str());
  // format stops at formatBufferSize - 1 characters, and construction from a C string stops at
  // maxLength.
  EXPECT_EQ(r.size(), XStr::formatBufferSize - 1);
  std::string huge(40000, 'y');
  EXPECT_EQ(XStr(huge.c_str()).size(), XStr::maxLength);
}

TEST(XStrDeathTest, IndexOutsideTheTextStops) {
  XStr s("abc");
  // The expected output is an assertion report naming xstr.cpp with exit status 3; the pattern
  // accepts any line number.
  EXPECT_EXIT(s[3], testing::ExitedWithCode(3),
              "Assertion failed: index>=0&&index<len, file xstr.cpp, line [0-9]+\n"
              "Abnormal program termination");
  EXPECT_EXIT(s[-1], testing::ExitedWithCode(3), "index>=0&&index<len");
  EXPECT_EXIT(s.substr(-1, 1), testing::ExitedWithCode(3), "Assertion failed: index>=0,");
  EXPECT_EXIT(s.substr(0, -1), testing::ExitedWithCode(3), "Assertion failed: count>=0,");
}

}  // namespace
}  // namespace brenmarrow
