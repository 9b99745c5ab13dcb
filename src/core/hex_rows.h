// The arithmetic and text of a hex-dump view: how many bytes a row holds at
// a given width, which rows the view may start at, how those rows map onto a
// scroll bar of at most 30000 steps, where a byte stands in its row, and the
// text of one row.
#pragma once

#include <cstdint>
#include <string>

namespace brenmarrow {

constexpr int32_t maxScrollTics = 30000;

// Bytes per row for a view of the given width; 0 or less leaves the view blank.
int bytesPerRow(int viewWidth);

// The last row the view may start at: the row that holds the file's last
// byte (0 for an empty file), so that scrolling to the end shows that byte.
int64_t lastTopRow(int64_t fileLen, int bytesPerRow);

// A coarse bar over the rows 0..lastTop: at most maxScrollTics steps, each
// step standing for lastTop / steps rows. The bar only follows the row the
// view shows; keys and the wheel move the view by rows.
int32_t barSteps(int64_t lastTop);
int32_t barValueOfRow(int64_t row, int64_t lastTop);
int64_t rowOfBarValue(int32_t value, int64_t lastTop);

// The character column's glyph of a byte: itself for 32..126, the house
// sign for 127, '.' for every other byte.
wchar_t shownChar(unsigned char c);

// Columns (0-based) of byte i of a row: its two hex digits start at
// hexColumn, its character stands at charColumn.
int hexColumn(int byteIndex);
int charColumn(int byteIndex, int bytesPerRow);

// One dump row, "%08lx: <hex> │ <chars>    ", cut at width columns. bytes
// holds the first inside (0..count) of the row's count bytes; the positions
// past them lie beyond the file's end and show as ".." and a blank. In the
// character text byte 127 shows as ⌂ and every byte outside 32..127 as '.'.
std::wstring hexRowText(int64_t offset, const uint8_t* bytes, int inside, int count, int width);

}  // namespace brenmarrow
