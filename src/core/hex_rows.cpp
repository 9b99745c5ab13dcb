// Hex-dump row arithmetic and row text.
#include "core/hex_rows.h"

#include <algorithm>
#include <cstdio>

namespace brenmarrow {

namespace {

// Builds the text and arithmetic of a hex-dump view. A row costs 12 fixed columns plus 4 for each
// byte: 3 for the hex digits and separator, and 1 in the character column. bytesPerRow, hexColumn
// and charColumn all follow that layout, and the row-to-bar mapping scales rows 0..lastTop onto at
// most maxScrollTics steps.
constexpr wchar_t verticalLine = L'\u2502';  // the code-page-437 line 0xB3
constexpr wchar_t houseSign = L'\u2302';     // the code-page-437 glyph of byte 127
constexpr int offsetColumns = 10;            // "%08lx: "
const char hexDigits[] = "0123456789abcdef";


}  // namespace

wchar_t shownChar(unsigned char c) {
  if (c == 127) return houseSign;
  if (c < 32 || c > 127) return L'.';
  return static_cast<wchar_t>(c);
}

// A width of 80 gives (80 - 12) / 4 = 17 bytes, so the row ends exactly at column 80.
int bytesPerRow(int viewWidth) { return (viewWidth - 12) / 4; }

int64_t lastTopRow(int64_t fileLen, int bytes) {
  if (bytes <= 0 || fileLen <= 0) return 0;
  // With 32 bytes and 16 per row, (32 - 1) / 16 = 1, so the last top row is the one that holds
  // byte 31.
  return (fileLen - 1) / bytes;
}

int32_t barSteps(int64_t lastTop) { return static_cast<int32_t>(std::clamp<int64_t>(lastTop, 0, maxScrollTics)); }

int32_t barValueOfRow(int64_t row, int64_t lastTop) {
  if (lastTop <= 0) return 0;
  row = std::clamp<int64_t>(row, 0, lastTop);
  // With lastTop 60000 the bar has 30000 steps, and row 45000 maps to value 22500. rowOfBarValue
  // turns 22500 back into 45000.
  return static_cast<int32_t>(row * barSteps(lastTop) / lastTop);
}

int64_t rowOfBarValue(int32_t value, int64_t lastTop) {
  const int32_t steps = barSteps(lastTop);
  if (steps <= 0) return 0;
  value = std::clamp(value, 0, steps);
  return static_cast<int64_t>(value) * lastTop / steps;
}

int hexColumn(int byteIndex) { return offsetColumns + 3 * byteIndex; }

// For 17 bytes, byte 0's character sits at 10 + 51 + 2 = 63, just after the " │ " that follows the
// last hex pair.
int charColumn(int byteIndex, int bytes) { return offsetColumns + 3 * bytes + 2 + byteIndex; }

std::wstring hexRowText(int64_t offset, const uint8_t* bytes, int inside, int count, int width) {
  char head[24];
  // Offsets past 0xffffffff print more than eight digits, which pushes the rest of the row to the
  // right.
  std::snprintf(head, sizeof head, "%08llx: ", static_cast<unsigned long long>(offset));
  std::wstring row;
  row.reserve(static_cast<std::size_t>(offsetColumns + 4 * std::max(count, 0) + 6));
  for (const char* p = head; *p; ++p) row += static_cast<wchar_t>(*p);
  for (int i = 0; i < count; ++i) {
    if (i > 0) row += L' ';
    if (i < inside) {
      row += static_cast<wchar_t>(hexDigits[bytes[i] >> 4]);
      row += static_cast<wchar_t>(hexDigits[bytes[i] & 15]);
    } else {
      row += L"..";
    }
  }
  row += L' ';
  row += verticalLine;
  row += L' ';
  for (int i = 0; i < count; ++i) row += i < inside ? shownChar(bytes[i]) : L' ';
  row += L"    ";
  if (width < 0) width = 0;
  if (row.size() > static_cast<std::size_t>(width)) row.resize(static_cast<std::size_t>(width));
  return row;
}

}  // namespace brenmarrow
