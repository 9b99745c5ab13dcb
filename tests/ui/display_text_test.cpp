/*
 * Tests how raw bytes are turned into wide text for the screen. cp437Glyph maps a byte to its code
 * page 437 picture, control bytes included. displayText keeps well-formed UTF-8 but shows each
 * byte of a truncated, overlong or C1-control sequence, or a lone high byte, through that same
 * table.
 */
#include "ui/display_text.h"

#include <clocale>

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

class DisplayText : public ::testing::Test {
 protected:
  // The expected displayText results assume a UTF-8 locale, so each test sets C.UTF-8 first.
  void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
};

TEST_F(DisplayText, Cp437Glyphs) {
  struct Case {
    uint8_t byte;
    wchar_t glyph;
  } cases[] = {{0x00, L' '},      {0x01, L'\u263A'}, {'A', L'A'},       {0x7F, L'\u2302'},
               {0xB3, L'\u2502'}, {0xF0, L'\u2261'}, {0xFF, L'\u00A0'}, {0x80, L'\u00C7'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(cp437Glyph(c.byte), c.glyph);
  }
}

TEST_F(DisplayText, KeepsUtf8AndMapsOtherBytes) {
  struct Case {
    const char* name;
    std::string in;
    std::wstring out;
  } cases[] = {
      {"ascii", "long: 321", L"long: 321"},
      {"utf-8 file name", "h\xC3\xA9ro.sav", L"h\u00E9ro.sav"},
      {"lone high byte", "'\xFF'", L"'\u00A0'"},
      {"escape is a glyph", "\x1B[2J", L"\u2190[2J"},
      {"truncated sequence", "\xE2\x94", L"\u0393\u00F6"},
      {"C1 control encoded in utf-8", "\xC2\x85", L"\u252C\u00E0"},
      {"overlong slash", "\xC0\xAF", L"\u2514\u00BB"},
      {"box drawing in utf-8", "\xE2\x94\x82", L"\u2502"},
  };
  // A broken sequence is shown byte by byte; for example, "\xE2\x94" without its third byte
  // becomes two glyphs, while the full "\xE2\x94\x82" is one box-drawing character.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(displayText(c.in), c.out);
  }
}

}  // namespace
}  // namespace brenmarrow
