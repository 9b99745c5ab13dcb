/*
 * Turns the bytes at an offset into the text shown beside it. readStoredBytes checks that the
 * value lies inside the file and reads it, storedBits assembles the number in the chosen byte
 * order, and storedValueText prints it unsigned, adding its signed reading when the top bit is
 * set; storedValueAt chains the three.
 */
#include "core/stored_value.h"

#include <cinttypes>
#include <cstdio>

#include "core/hex_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

// Each step shifts in the next byte, taking the bytes from the top when low byte first: bytes 34
// 12, width 2, not highFirst, gives 0x12 and then 0x1234.
uint64_t storedBits(const uint8_t* bytes, int width, bool highFirst) {
  uint64_t v = 0;
  for (int i = 0; i < width; ++i) {
    const uint8_t b = bytes[highFirst ? i : width - 1 - i];
    v = (v << 8) | b;
  }
  return v;
}

XStr storedValueText(const uint8_t* bytes, int width, bool highFirst) {
  if (width < 1 || width > widestStoredValue) return XStr("?");
  const uint64_t v = storedBits(bytes, width, highFirst);
  const int bits = 8 * width;
  const bool topBit = (v >> (bits - 1)) & 1;
  char text[48];
  if (!topBit) {
    std::snprintf(text, sizeof text, "%" PRIu64, v);
  } else {
    // Sign-extended to 64 bits: the same bits read as a signed number.
    const uint64_t extended = bits == 64 ? v : v | (~uint64_t(0) << bits);
    std::snprintf(text, sizeof text, "%" PRIu64 " (%" PRId64 ")", v, static_cast<int64_t>(extended));
  }
  return XStr(text);
}

bool readStoredBytes(HexFile& file, int32_t offset, int width, uint8_t* out) {
  if (offset < 0 || width < 1 || width > widestStoredValue) return false;
  // Summed in 64 bits, so a large offset cannot overflow; with fileLen 10, offset 8 and width 4
  // the end is 12, and the read is refused.
  if (static_cast<int64_t>(offset) + width > file.fileLen) return false;
  return file.read(out, offset, static_cast<int16_t>(width)) == width;
}

XStr storedValueAt(HexFile& file, int32_t offset, int width, bool highFirst) {
  uint8_t bytes[widestStoredValue];
  if (!readStoredBytes(file, offset, width, bytes)) return lngStr(txt::outsideTheFile);
  return storedValueText(bytes, width, highFirst);
}

}  // namespace brenmarrow
