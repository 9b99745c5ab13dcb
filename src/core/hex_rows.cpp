// Hex-dump row arithmetic and row text.
#include "core/hex_rows.h"

#include <cstdio>

#include "core/support/check.h"

namespace brenmarrow {

namespace {

constexpr wchar_t verticalLine = L'\u2502';  // the code-page-437 line 0xB3
constexpr wchar_t houseSign = L'\u2302';     // the code-page-437 glyph of byte 127


}  // namespace

wchar_t shownChar(unsigned char c) {
  if (c == 127) return houseSign;
  if (c < 32 || c > 127) return L'.';
  return static_cast<wchar_t>(c);
}

int bytesPerRow(int viewWidth) { return (viewWidth - 12) / 4; }

ScrollScale scrollScale(int32_t fileLen, int bytesPerRow) {
  ScrollScale s;
  if (bytesPerRow <= 0) return s;
  s.tics = fileLen / bytesPerRow;
  if (s.tics > maxScrollTics) s.ticScale = s.tics / maxScrollTics + 1;
  s.tics /= s.ticScale;
  BM_CHECK(s.tics <= 30000);
  BM_CHECK(s.tics >= 0);
  return s;
}

int32_t barValueFor(int32_t topOffset, int32_t tics, int32_t fileLen) {
  if (fileLen <= 0) return 0;
  const double value = static_cast<double>(topOffset) * tics / fileLen;
  if (value >= tics) return tics;
  return value <= 0 ? 0 : static_cast<int32_t>(value);
}

int32_t topOffsetFor(int32_t barValue, const ScrollScale& scale, int bytesPerRow) {
  return static_cast<int32_t>(static_cast<int64_t>(barValue) * scale.ticScale * bytesPerRow);
}

int32_t barValueOf(int32_t offset, const ScrollScale& scale, int bytesPerRow) {
  return offset / (bytesPerRow * scale.ticScale);
}

std::wstring hexRowText(int32_t offset, const char* hexText, const char* charText, int width) {
  char head[16];
  std::snprintf(head, sizeof head, "%08lx: ", static_cast<long>(offset));
  std::wstring row;
  for (const char* p = head; *p; ++p) row += static_cast<wchar_t>(*p);
  for (const char* p = hexText; *p; ++p) row += static_cast<wchar_t>(static_cast<unsigned char>(*p));
  row += L' ';
  row += verticalLine;
  row += L' ';
  for (const char* p = charText; *p; ++p) row += shownChar(static_cast<unsigned char>(*p));
  row += L"    ";
  if (width < 0) width = 0;
  if (row.size() > static_cast<std::size_t>(width)) row.resize(static_cast<std::size_t>(width));
  return row;
}

}  // namespace brenmarrow
