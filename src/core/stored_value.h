// The integer a file holds at an offset, read at a list's width and byte
// order and written as text: what the offset viewer and the list command
// show beside each offset.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class HexFile;

constexpr int widestStoredValue = 8;

// The width bytes (1..8) at bytes as an unsigned number, low byte first
// unless highFirst.
uint64_t storedBits(const uint8_t* bytes, int width, bool highFirst);

// The value as text: unsigned decimal, followed by its signed reading when
// the top bit is set ("65535 (-1)"). Widths outside 1..8 give "?".
XStr storedValueText(const uint8_t* bytes, int width, bool highFirst);

// Reads width (1..8) bytes at offset into out; false when they do not lie
// wholly inside the file.
bool readStoredBytes(HexFile& file, int32_t offset, int width, uint8_t* out);

// The text of the value at offset (storedValueText), or the text that says
// it lies outside the file.
XStr storedValueAt(HexFile& file, int32_t offset, int width, bool highFirst);

}  // namespace brenmarrow
