/*
 * Turns byte texts into wide strings for the screen. displayText walks the bytes, and at each byte
 * of 0x80 or above it tries utf8Sequence. A complete, well-formed sequence whose code point
 * printable accepts is kept as that one character. Every other byte, ASCII included, goes through
 * cp437Glyph one byte at a time. cp437Glyph maps all 256 values through the two tables or the
 * identity, so each output character consumes at least one input byte.
 */
#include "ui/display_text.h"

#include <wchar.h>

namespace brenmarrow {

namespace {

// Bytes 0x00..0x1F and 0x7F..0xFF; 0x20..0x7E are ASCII.
constexpr wchar_t lowGlyphs[32] = {
    L' ',    L'\u263A', L'\u263B', L'\u2665', L'\u2666', L'\u2663', L'\u2660', L'\u2022',
    L'\u25D8', L'\u25CB', L'\u25D9', L'\u2642', L'\u2640', L'\u266A', L'\u266B', L'\u263C',
    L'\u25BA', L'\u25C4', L'\u2195', L'\u203C', L'\u00B6', L'\u00A7', L'\u25AC', L'\u21A8',
    L'\u2191', L'\u2193', L'\u2192', L'\u2190', L'\u221F', L'\u2194', L'\u25B2', L'\u25BC'};

// Holds 129 entries indexed by byte minus 0x7F, so 0x7F is index 0 and 0xFF is index 128.
constexpr wchar_t highGlyphs[129] = {
    L'\u2302',  // 0x7F
    L'\u00C7', L'\u00FC', L'\u00E9', L'\u00E2', L'\u00E4', L'\u00E0', L'\u00E5', L'\u00E7',
    L'\u00EA', L'\u00EB', L'\u00E8', L'\u00EF', L'\u00EE', L'\u00EC', L'\u00C4', L'\u00C5',
    L'\u00C9', L'\u00E6', L'\u00C6', L'\u00F4', L'\u00F6', L'\u00F2', L'\u00FB', L'\u00F9',
    L'\u00FF', L'\u00D6', L'\u00DC', L'\u00A2', L'\u00A3', L'\u00A5', L'\u20A7', L'\u0192',
    L'\u00E1', L'\u00ED', L'\u00F3', L'\u00FA', L'\u00F1', L'\u00D1', L'\u00AA', L'\u00BA',
    L'\u00BF', L'\u2310', L'\u00AC', L'\u00BD', L'\u00BC', L'\u00A1', L'\u00AB', L'\u00BB',
    L'\u2591', L'\u2592', L'\u2593', L'\u2502', L'\u2524', L'\u2561', L'\u2562', L'\u2556',
    L'\u2555', L'\u2563', L'\u2551', L'\u2557', L'\u255D', L'\u255C', L'\u255B', L'\u2510',
    L'\u2514', L'\u2534', L'\u252C', L'\u251C', L'\u2500', L'\u253C', L'\u255E', L'\u255F',
    L'\u255A', L'\u2554', L'\u2569', L'\u2566', L'\u2560', L'\u2550', L'\u256C', L'\u2567',
    L'\u2568', L'\u2564', L'\u2565', L'\u2559', L'\u2558', L'\u2552', L'\u2553', L'\u256B',
    L'\u256A', L'\u2518', L'\u250C', L'\u2588', L'\u2584', L'\u258C', L'\u2590', L'\u2580',
    L'\u03B1', L'\u00DF', L'\u0393', L'\u03C0', L'\u03A3', L'\u03C3', L'\u00B5', L'\u03C4',
    L'\u03A6', L'\u0398', L'\u03A9', L'\u03B4', L'\u221E', L'\u03C6', L'\u03B5', L'\u2229',
    L'\u2261', L'\u00B1', L'\u2265', L'\u2264', L'\u2320', L'\u2321', L'\u00F7', L'\u2248',
    L'\u00B0', L'\u2219', L'\u00B7', L'\u221A', L'\u207F', L'\u00B2', L'\u25A0', L'\u00A0'};

// Length of the valid UTF-8 sequence at s (at most n bytes) and its code
// point, or 0 when the bytes there are not one.
std::size_t utf8Sequence(const unsigned char* s, std::size_t n, char32_t& cp) {
  const unsigned char b = s[0];
  std::size_t len;
  char32_t min;
  // The lead byte fixes the length, the payload bits it carries and the smallest code point that
  // length may encode. Continuation bytes 0x80..0xBF, 0xC0, 0xC1 and 0xF5..0xFF are never leads
  // here, so they return 0.
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2, cp = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, cp = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, cp = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected instead of read past it.
  if (len > n) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    // Each continuation byte must be 10xxxxxx and adds six bits: E2 82 AC gives (0x2 << 6 | 0x02)
    // << 6 | 0x2C = 0x20AC, length 3.
    if ((s[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  // Overlong forms below min, values past U+10FFFF and surrogates are refused; E0 80 80 decodes to
  // 0, below 0x800, so it returns 0.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Characters the screen can show in one or two columns: no C1 controls,
// no combining or other zero-width characters.
bool printable(char32_t cp) {
  // Decoded points are at least 0x80, and those under 0xA0 are C1 controls. wcwidth gives -1 for
  // unprintable and 0 for zero-width characters, and its answer follows the process locale.
  if (cp < 0xA0) return false;
  return ::wcwidth(static_cast<wchar_t>(cp)) > 0;
}

}  // namespace

wchar_t cp437Glyph(uint8_t byte) {
  // The three ranges cover every byte value, so neither table is overrun: 0x1F reads
  // lowGlyphs[31], 0xFF reads highGlyphs[128].
  if (byte < 0x20) return lowGlyphs[byte];
  if (byte < 0x7F) return static_cast<wchar_t>(byte);
  return highGlyphs[byte - 0x7F];
}

std::wstring displayText(const char* text, std::size_t length) {
  std::wstring out;
  // Each character consumes at least one byte, so length bytes of room always suffice.
  out.reserve(length);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  std::size_t i = 0;
  while (i < length) {
    // Only bytes of 0x80 and up can start a multibyte sequence; ASCII and its control bytes go
    // straight to cp437Glyph.
    if (s[i] >= 0x80) {
      char32_t cp = 0;
      const std::size_t len = utf8Sequence(s + i, length - i, cp);
      // On failure only the lead byte becomes a glyph and the scan resumes one byte on, so C3 41
      // shows the glyph of C3 followed by A.
      if (len != 0 && printable(cp)) {
        out.push_back(static_cast<wchar_t>(cp));
        i += len;
        continue;
      }
    }
    out.push_back(cp437Glyph(s[i]));
    ++i;
  }
  return out;
}

// Uses size(), so zero bytes inside the string are shown too instead of ending it.
std::wstring displayText(const std::string& text) { return displayText(text.data(), text.size()); }

}  // namespace brenmarrow
