/*
 * Holds the value-kind table and the lookups, message texts and byte decoding built on it. Each
 * lookup scans the kinds array linearly, so row order fixes both the index numbers and the order
 * in which widths and letters are listed. The load functions turn raw bytes into integers in
 * either byte order. formatValue finds the row for a kind and width and renders the bytes for
 * display.
 */
#include "core/value_kinds.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/support/check.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// Rows are found by kind and width, and the first match wins, so each pair must appear only once.
const ValueKind kinds[] = {
    {ValueClass::integer, 1, "", "dataSize=1", txt::size1Item},
    {ValueClass::integer, 2, "si", "dataSize=2", txt::size2Item},
    {ValueClass::integer, 4, "l", "dataSize=4", txt::size4Item},
};

constexpr int kindCount = static_cast<int>(sizeof kinds / sizeof kinds[0]);

struct ClassName {
  ValueClass kind;
  const char* name;
};

const ClassName classNames[] = {
    {ValueClass::integer, "integer"}, {ValueClass::floating, "float"}, {ValueClass::text, "text"}};

// Wraps the bytes in double quotes. A quote or backslash gets a backslash before it, and any byte
// outside 0x20..0x7e becomes \xNN, so a zero byte shows as \x00.
XStr quotedText(const uint8_t* bytes, int count) {
  std::string text = "\"";
  for (int i = 0; i < count; ++i) {
    const uint8_t c = bytes[i];
    if (c == '"' || c == '\\') text += '\\';
    if (c >= 0x20 && c < 0x7f) {
      text += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      text += escape;
    }
  }
  return XStr((text + "\"").c_str());
}

}  // namespace

int valueKindCount() { return kindCount; }

const ValueKind& valueKindAt(int index) {
  BM_CHECK(index >= 0 && index < kindCount);
  return kinds[index];
}

int valueKindIndex(ValueClass kind, int width) {
  for (int i = 0; i < kindCount; ++i)
    if (kinds[i].kind == kind && kinds[i].width == width) return i;
  return -1;
}

const ValueKind* integerKindOfWidth(int width) {
  int i = valueKindIndex(ValueClass::integer, width);
  return i < 0 ? nullptr : &kinds[i];
}

const ValueKind* kindOfSizeLetter(char letter) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // Without this check a NUL would match the first row, since strchr finds the terminator of any
  // string.
  if (lower == 0) return nullptr;
  for (const ValueKind& k : kinds)
    if (std::strchr(k.sizeLetters, lower)) return &k;
  return nullptr;
}

XStr integerWidthsText() {
  XStr text;
  for (const ValueKind& k : kinds) {
    if (k.kind != ValueClass::integer) continue;
    if (!text.empty()) text += ", ";
    text += XStr(k.width);
  }
  return text;
}

XStr sizeLettersText() {
  XStr text;
  for (const ValueKind& k : kinds)
    for (const char* letter = k.sizeLetters; *letter; ++letter) {
      if (!text.empty()) text += ", ";
      text += XStr(*letter);
    }
  return text;
}

const char* valueClassName(ValueClass kind) {
  for (const ClassName& c : classNames)
    if (c.kind == kind) return c.name;
  return "";
}

bool valueClassNamed(const char* name, ValueClass& kind) {
  for (const ClassName& c : classNames)
    if (std::strcmp(c.name, name) == 0) {
      kind = c.kind;
      return true;
    }
  return false;
}

uint64_t loadUnsigned(const uint8_t* bytes, int width, bool highByteFirst) {
  BM_CHECK(width >= 1 && width <= 8);
  uint64_t value = 0;
  for (int i = 0; i < width; ++i) {
    // Example: for bytes 12 34 at width 2, high byte first gives 0x1234 and low byte first gives
    // 0x3412.
    const int shift = 8 * (highByteFirst ? width - 1 - i : i);
    value |= static_cast<uint64_t>(bytes[i]) << shift;
  }
  return value;
}

int64_t loadSigned(const uint8_t* bytes, int width, bool highByteFirst) {
  uint64_t value = loadUnsigned(bytes, width, highByteFirst);
  // Sign extension copies the top bit upward, so 0xFFFF at width 2 becomes -1. Width 8 is skipped
  // because it already fills the value, and a 64-bit shift would be undefined.
  if (width < 8 && (value >> (8 * width - 1)) != 0) value |= ~uint64_t(0) << (8 * width);
  return static_cast<int64_t>(value);
}

XStr formatValue(const uint8_t* bytes, const ValueKind& kind, bool highByteFirst) {
  const uint64_t value = loadUnsigned(bytes, kind.width, highByteFirst);
  const int64_t asSigned = loadSigned(bytes, kind.width, highByteFirst);
  if (asSigned >= 0) return XStr::formatRaw("%llu", static_cast<unsigned long long>(value));
  // Example: FF FF at width 2 shows as "65535 (-1)".
  return XStr::formatRaw("%llu (%lld)", static_cast<unsigned long long>(value), static_cast<long long>(asSigned));
}

XStr formatValue(const uint8_t* bytes, ValueClass kind, int width, bool highByteFirst) {
  if (kind == ValueClass::text) return quotedText(bytes, width);
  const int row = valueKindIndex(kind, width);
  // A kind and width with no row, such as any floating width in this table, yields an empty
  // string.
  return row < 0 ? XStr() : formatValue(bytes, valueKindAt(row), highByteFirst);
}

}  // namespace brenmarrow
