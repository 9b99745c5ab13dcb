// Data words into bytes: numbers by size and sign rules, quoted texts with
// escapes; the data-size and byte-order changes of a value.
#include "core/data_value.h"

#include <cstring>
#include <string>

#include "core/frontend.h"
#include "core/support/check.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr int32_t minimumRoom = 4;

int32_t roomFor(int32_t length) { return length > minimumRoom ? length : minimumRoom; }

uint8_t* zeroedBuffer(int32_t length) {
  int32_t room = roomFor(length);
  uint8_t* buffer = new uint8_t[room];
  std::memset(buffer, 0, room);
  return buffer;
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The bytes of a quoted text; text points just after the opening quote.
DataValue parseQuotedText(const char* text) {
  int32_t upperBound = 0;
  for (const char* p = text; *p && *p != '"'; ++p) {
    if (*p == '\\' && p[1]) ++p;
    ++upperBound;
  }
  DataValue v;
  delete[] v.bytes;
  v.bytes = zeroedBuffer(upperBound);
  int32_t n = 0;
  for (const char* p = text; *p && *p != '"';) {
    if (*p != '\\') {
      v.bytes[n++] = static_cast<uint8_t>(*p++);
      continue;
    }
    ++p;  // the backslash
    if (*p == 0) {
      v.bytes[n++] = 0;
    } else if (*p == 'x' || *p == 'X') {
      ++p;
      int value = 0;
      for (int digits = 0; digits < 2 && digitValue(*p) < 16; ++digits) value = value * 16 + digitValue(*p++);
      v.bytes[n++] = static_cast<uint8_t>(value);
    } else if (*p == '0') {
      ++p;
      v.bytes[n++] = 0;
    } else {
      v.bytes[n++] = static_cast<uint8_t>(*p++);
    }
  }
  v.length = n;
  return v;
}

int numberWidth(const XStr& lowerWord, int64_t value) {
  if (lowerWord.contains("l")) return 4;
  if (lowerWord.contains("s") || lowerWord.contains("i")) return 2;
  if (value > 32767) return 4;
  if (value > 255) return 2;
  return 1;
}

constexpr int64_t smallest32 = -2147483648LL;
constexpr int64_t largest32 = 4294967295LL;

DataValue parseNumberWord(const XStr& word) {
  DataValue v;
  int64_t value = 0;
  if (!readNumberWord(word.c_str(), value)) return v;
  v.isNumber = true;
  v.number = value;
  if (value < smallest32 || value > largest32) {
    v.beyond32Bits = true;
    return v;
  }
  uint32_t pattern = static_cast<uint32_t>(static_cast<uint64_t>(value));
  for (int i = 0; i < 4; ++i) v.bytes[i] = static_cast<uint8_t>(pattern >> (8 * i));
  v.length = numberWidth(word.toLower(), value);
  return v;
}

}  // namespace

DataValue::DataValue() : bytes(zeroedBuffer(0)) {}

DataValue::~DataValue() { delete[] bytes; }

DataValue::DataValue(const DataValue& o) : bytes(nullptr) { takeCopyOf(o); }

DataValue::DataValue(DataValue&& o) noexcept
    : bytes(o.bytes), length(o.length), isNumber(o.isNumber), number(o.number), beyond32Bits(o.beyond32Bits) {
  o.bytes = nullptr;
  o.length = 0;
}

DataValue& DataValue::operator=(const DataValue& o) {
  if (this != &o) takeCopyOf(o);
  return *this;
}

DataValue& DataValue::operator=(DataValue&& o) noexcept {
  if (this != &o) {
    delete[] bytes;
    bytes = o.bytes;
    length = o.length;
    isNumber = o.isNumber;
    number = o.number;
    beyond32Bits = o.beyond32Bits;
    o.bytes = nullptr;
    o.length = 0;
  }
  return *this;
}

void DataValue::takeCopyOf(const DataValue& o) {
  uint8_t* copy = zeroedBuffer(o.length);
  if (o.bytes) std::memcpy(copy, o.bytes, roomFor(o.length));
  delete[] bytes;
  bytes = copy;
  length = o.length;
  isNumber = o.isNumber;
  number = o.number;
  beyond32Bits = o.beyond32Bits;
}

bool readNumberWord(const char* s, int64_t& value) {
  while (isBlank(*s)) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = (*s++ == '-');
  int base = 10;
  if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && digitValue(s[2]) < 16) {
    base = 16;
    s += 2;
  } else if (s[0] == '0') {
    base = 8;
  }
  if (digitValue(*s) >= base) return false;
  const uint64_t limit = static_cast<uint64_t>(INT64_MAX);
  uint64_t magnitude = 0;
  for (; digitValue(*s) < base; ++s) {
    uint64_t digit = static_cast<uint64_t>(digitValue(*s));
    magnitude = magnitude > (limit - digit) / base ? limit : magnitude * base + digit;
  }
  value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

DataValue parseData(const XStr& word) {
  if (word.empty()) return DataValue();
  if (word[0] == '"') return parseQuotedText(word.c_str() + 1);
  return parseNumberWord(word);
}

DataValue swapped(const DataValue& v) {
  DataValue r(v);
  if (v.length == 2 || v.length == 4)
    for (int32_t i = 0; i < v.length; ++i) r.bytes[i] = v.bytes[v.length - 1 - i];
  return r;
}

bool fitsBytes(int64_t number, int n) {
  if (n >= 8) return true;
  const int64_t span = static_cast<int64_t>(1) << (8 * n);
  return number >= -(span / 2) && number < span;
}

void resize(DataValue& v, int16_t n) {
  BM_CHECK(n>=1);
  int32_t room = roomFor(n);
  uint8_t* grown = zeroedBuffer(n);
  if (v.isNumber && v.number < 0) std::memset(grown, 0xff, room);
  int32_t kept = v.length < n ? v.length : n;
  if (kept > 0) std::memcpy(grown, v.bytes, kept);
  delete[] v.bytes;
  v.bytes = grown;
  v.length = n;
}

bool shapeValue(DataValue& v, int16_t dataSize, bool motorola) {
  bool fits = true;
  if (dataSize != 0 && dataSize != v.length) {
    fits = dataSize > v.length;
    resize(v, dataSize);
  }
  if (v.isNumber) fits = fitsBytes(v.number, v.length);
  if (motorola) v = swapped(v);
  return fits;
}

XStr hexBytes(const uint8_t* bytes, int32_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return XStr(text.c_str());
}

bool refuseBeyond32Bits(const DataValue& v, const XStr& word, Frontend& frontend) {
  if (!v.beyond32Bits) return false;
  frontend.log(XStr::format(lngStr(txt::valueBeyond32Bits), word));
  return true;
}

void reportMisfit(const DataValue& v, const XStr& word, bool fits, Frontend& frontend) {
  if (fits) return;
  frontend.log(XStr::format(lngStr(txt::valueDoesNotFit), word, static_cast<long>(v.length), hexBytes(v.bytes, v.length)));
}

}  // namespace brenmarrow
