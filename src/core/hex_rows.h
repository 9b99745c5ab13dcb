// The arithmetic and text of a hex-dump view: how many bytes a row holds at
// a given width, how a file of any length maps onto a scroll bar of at most
// 30000 steps, and the text of one row.
#pragma once

#include <cstdint>
#include <string>

namespace brenmarrow {

constexpr int32_t maxScrollTics = 30000;

// Bytes per row for a view of the given width; 0 or less leaves the view blank.
int bytesPerRow(int viewWidth);

// Invariant: 0 <= tics <= maxScrollTics and ticScale >= 1; one bar step
// covers ticScale rows of bytesPerRow bytes.
struct ScrollScale {
  int32_t tics = 0;
  int32_t ticScale = 1;
};
ScrollScale scrollScale(int32_t fileLen, int bytesPerRow);

// The bar value that keeps topOffset in view after the scale changed.
int32_t barValueFor(int32_t topOffset, int32_t tics, int32_t fileLen);
// The file offset of the first row shown at a bar value.
int32_t topOffsetFor(int32_t barValue, const ScrollScale& scale, int bytesPerRow);
// The bar value whose step holds offset.
int32_t barValueOf(int32_t offset, const ScrollScale& scale, int bytesPerRow);

// The character column's glyph of a byte: itself for 32..126, the house
// sign for 127, '.' for every other byte.
wchar_t shownChar(unsigned char c);

// One dump row, "%08lx: <hex> │ <chars>    ", cut at width columns. hexText
// and charText are what HexFile::dumpLine produced; in the character text
// byte 127 shows as ⌂ and every byte outside 32..127 as '.'.
std::wstring hexRowText(int32_t offset, const char* hexText, const char* charText, int width);

}  // namespace brenmarrow
