// Data words into bytes: numbers by size and sign rules, quoted texts with
// escapes; the data-size and byte-order changes of a value.
#include "core/data_value.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/frontend.h"
#include "core/support/check.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "core/value_kinds.h"

namespace brenmarrow {

namespace {

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is at least as large as any base, so every digit loop stops on a non-digit.
  return 99;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The bytes of a quoted text; text points just after the opening quote.
DataValue parseQuotedText(const char* text) {
  DataValue v;
  // A word without a closing quote takes everything up to its end.
  for (const char* p = text; *p && *p != '"';) {
    if (*p != '\\') {
      v.bytes.push_back(static_cast<uint8_t>(*p++));
      continue;
    }
    ++p;  // the backslash
    // A backslash at the very end of the word gives a zero byte.
    if (*p == 0) {
      v.bytes.push_back(0);
    } else if (*p == 'x' || *p == 'X') {
      ++p;
      int value = 0;
      // At most two hex digits are read: "\x414" gives 0x41 then '4', and "\x" with no digit gives
      // 0.
      for (int digits = 0; digits < 2 && digitValue(*p) < 16; ++digits) value = value * 16 + digitValue(*p++);
      v.bytes.push_back(static_cast<uint8_t>(value));
    } else if (*p == '0') {
      ++p;
      v.bytes.push_back(0);
    } else {
      // Any other escaped character stands for itself, so \" gives a quote byte and \n gives 'n'.
      v.bytes.push_back(static_cast<uint8_t>(*p++));
    }
  }
  return v;
}

// The width of a number word without a size letter: above 32767 a value
// takes 4 bytes, as a search has always read it; a negative one takes the
// fewest bytes that hold it signed (-129 in 2 bytes, never cut to 7f).
int automaticWidth(int64_t value) {
  if (value > 32767) return 4;
  if (value > 255) return 2;
  if (value >= -128) return 1;
  return value >= -32768 ? 2 : 4;
}

constexpr int64_t smallest32 = -2147483648LL;
constexpr int64_t largest32 = 4294967295LL;

DataValue parseNumberWord(const XStr& word) {
  DataValue v;
  int64_t value = 0;
  const ValueKind* sized = nullptr;
  const NumberReading reading = readNumberWord(word.c_str(), value, &sized);
  if (reading == NumberReading::none) return v;
  if (reading == NumberReading::malformed) {
    v.malformed = true;
    return v;
  }
  v.isNumber = true;
  v.number = value;
  if (value < smallest32 || value > largest32) {
    v.beyond32Bits = true;
    return v;
  }
  v.sized = sized != nullptr;
  const int width = sized ? sized->width : automaticWidth(value);
  // Low byte first: 300 gives 2c 01, and -1 in one byte gives ff.
  for (int i = 0; i < width; ++i) v.bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
  return v;
}

}  // namespace

NumberReading readNumberWord(const char* s, int64_t& value, const ValueKind** sized) {
  // Cleared first, so that every early return leaves it null.
  if (sized) *sized = nullptr;
  while (isBlank(*s)) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = (*s++ == '-');
  // A bare sign, or a word starting with a letter such as "abc", reads as no number.
  if (digitValue(*s) >= 10) return NumberReading::none;
  int base = 10;
  if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s += 2;
    if (digitValue(*s) >= base) return NumberReading::malformed;  // "0x" with no digit
  } else if (s[0] == '0') {
    // With a leading 0, "08" stops at the 8, which is neither an octal digit nor a size letter, so
    // it is malformed; "0" alone reads as zero.
    base = 8;
  }
  const uint64_t limit = static_cast<uint64_t>(INT64_MAX);
  uint64_t magnitude = 0;
  for (; digitValue(*s) < base; ++s) {
    uint64_t digit = static_cast<uint64_t>(digitValue(*s));
    // Once the next digit would pass INT64_MAX, the magnitude sticks at INT64_MAX for the rest of
    // the digits.
    magnitude = magnitude > (limit - digit) / base ? limit : magnitude * base + digit;
  }
  // At most one size letter is taken; anything after it makes the word malformed.
  const ValueKind* letter = *s ? kindOfSizeLetter(*s) : nullptr;
  if (letter) ++s;
  if (*s) return NumberReading::malformed;
  if (sized) *sized = letter;
  value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return NumberReading::whole;
}

DataValue parseData(const XStr& word) {
  // An empty word gives a value with no bytes and no flags set.
  if (word.empty()) return DataValue();
  if (word[0] == '"') return parseQuotedText(word.c_str() + 1);
  return parseNumberWord(word);
}

DataValue swapped(const DataValue& v) {
  DataValue r(v);
  const int32_t n = v.length();
  // Lengths 1 and 3, and texts of other lengths, are returned unchanged.
  if (n == 2 || n == 4 || n == 8) std::reverse(r.bytes.begin(), r.bytes.end());
  return r;
}

bool fitsBytes(int64_t number, int n) {
  if (n >= 8) return true;
  // span is 256^n, and the accepted range is -span/2 to span-1: for n=1, -128..255. n of 8 or more
  // returns early, before the shift could overflow.
  const int64_t span = static_cast<int64_t>(1) << (8 * n);
  return number >= -(span / 2) && number < span;
}

void resize(DataValue& v, int16_t n) {
  BM_CHECK(n >= 1);
  // Example: -1 padded from 1 to 4 bytes gives ff ff ff ff; shrinking drops the high bytes, since
  // they come last here.
  v.bytes.resize(static_cast<size_t>(n), v.isNumber && v.number < 0 ? 0xff : 0);
}

bool shapeValue(DataValue& v, int16_t dataSize, bool motorola) {
  bool fits = true;
  if (dataSize != 0 && dataSize != v.length()) {
    // A text fits only when it grows, so "abc" cut to 2 bytes gives false.
    fits = dataSize > v.length();
    resize(v, dataSize);
  }
  // For numbers the value decides: 5 cut from 4 bytes to 1 still fits.
  if (v.isNumber) fits = fitsBytes(v.number, v.length());
  // The swap comes after resizing, so in motorola order the padding ends up in front.
  if (motorola) v = swapped(v);
  return fits;
}

XStr hexBytes(const uint8_t* bytes, int32_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    // High nibble first, so 0x4e shows as 4e.
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return XStr(text.c_str());
}

XStr byteCountText(int32_t count) {
  return count == 1 ? lngStr(txt::oneByte) : XStr::format(lngStr(txt::someBytes), static_cast<long>(count));
}

bool refuseMalformed(const DataValue& v, const XStr& word, Frontend& frontend) {
  if (!v.malformed) return false;
  frontend.log(XStr::format(lngStr(txt::numberWordMalformed), word, sizeLettersText()));
  return true;
}

bool refuseBeyond32Bits(const DataValue& v, const XStr& word, Frontend& frontend) {
  if (!v.beyond32Bits) return false;
  frontend.log(XStr::format(lngStr(txt::valueBeyond32Bits), word));
  return true;
}

void reportMisfit(const DataValue& v, const XStr& word, bool fits, Frontend& frontend) {
  if (fits) return;
  // Shows the bytes after shaping, which are the ones the command will use.
  frontend.log(XStr::format(lngStr(txt::valueDoesNotFit), word, static_cast<long>(v.length()), hexBytes(v.bytes.data(), v.length())));
}

}  // namespace brenmarrow
