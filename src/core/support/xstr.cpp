/*
 * Implements XStr, an owned heap text with a 16-bit length, together with its comparison and
 * joining operators. Constructors and copies go through assign, which allocates a fresh
 * zero-terminated copy and then frees the old text. Moves hand the buffer over and leave the
 * source empty. Lengths stay within maxLength because boundedLength caps the input to the
 * constructor and operator+ cuts joined texts. Copies and moves carry the next link along, but
 * nothing here reads it.
 */
#include "core/support/xstr.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/support/check.h"

namespace brenmarrow {

namespace {
// Caps the scan at maxLength so the result always fits the 16-bit len.
int boundedLength(const char* s) {
  return static_cast<int>(strnlen(s, XStr::maxLength));
}

// Reads an optional sign and decimal digits after leading white space, as
// atol does, but without undefined behaviour on overflow (it wraps).
int32_t readDecimal(const char* s) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = (*s++ == '-');
  uint32_t value = 0;
  while (*s >= '0' && *s <= '9') value = value * 10u + static_cast<uint32_t>(*s++ - '0');
  // Negation is done on the unsigned value, so "-12" gives 0u - 12, which converts back to -12.
  return static_cast<int32_t>(negative ? 0u - value : value);
}
}  // namespace

XStr::XStr(const char* s) {
  if (s) assign(s, boundedLength(s));
}

XStr::XStr(const XStr& o) : next(o.next) { assign(o.text, o.len); }

XStr::XStr(XStr&& o) noexcept : next(o.next), len(o.len), text(o.text) {
  o.text = nullptr;
  o.len = 0;
}

XStr::XStr(char c) {
  // A zero character yields an empty string rather than a one-byte text holding a terminator.
  if (c) assign(&c, 1);
}

XStr::XStr(int n) {
  char buffer[16];
  // n is narrowed to 16 bits first, so 70000 prints as 4464.
  int length = std::snprintf(buffer, sizeof buffer, "%d", static_cast<int16_t>(n));
  assign(buffer, length);
}

XStr::~XStr() { delete[] text; }

// The new copy is built before the old text is freed, so s may point into this string's own text.
// A null s, or a length of zero or less, leaves text null and len 0.
void XStr::assign(const char* s, int length) {
  char* copy = nullptr;
  if (s && length > 0) {
    copy = new char[length + 1];
    std::memcpy(copy, s, length);
    copy[length] = 0;
  } else {
    length = 0;
  }
  delete[] text;
  text = copy;
  len = static_cast<int16_t>(length);
}

XStr& XStr::operator=(const XStr& o) {
  if (this != &o) {
    assign(o.text, o.len);
    next = o.next;
  }
  return *this;
}

XStr& XStr::operator=(XStr&& o) noexcept {
  if (this != &o) {
    delete[] text;
    text = o.text;
    len = o.len;
    next = o.next;
    o.text = nullptr;
    o.len = 0;
  }
  return *this;
}

XStr& XStr::operator+=(const XStr& b) { return *this = *this + b; }

char& XStr::operator[](int index) {
  BM_CHECK(index>=0&&index<len);
  return text[index];
}

char XStr::operator[](int index) const {
  BM_CHECK(index>=0&&index<len);
  return text[index];
}

// The 32-bit result is narrowed, so "40000" gives -25536.
int16_t XStr::asInt() const { return static_cast<int16_t>(readDecimal(c_str())); }

int32_t XStr::asLong() const { return readDecimal(c_str()); }

XStr XStr::toLower() const {
  XStr r(*this);
  for (int i = 0; i < r.len; ++i)
    if (r.text[i] >= 'A' && r.text[i] <= 'Z') r.text[i] = static_cast<char>(r.text[i] - 'A' + 'a');
  return r;
}

XStr XStr::substr(int index, int count) const {
  BM_CHECK(index>=0);
  BM_CHECK(count>=0);
  XStr r;
  if (index >= len) return r;
  int available = len - index;
  // count is clamped to what remains: with len 5, index 3 and count 10, two characters are copied.
  r.assign(text + index, count < available ? count : available);
  return r;
}

int XStr::contains(const XStr& sub) const {
  if (sub.len > len) return 0;
  // An empty sub matches at position 0, so it yields 1.
  for (int p = 0; p <= len - sub.len; ++p)
    if (substr(p, sub.len) == sub) return 1;
  return 0;
}

XStr XStr::formatRaw(const char* fmt, ...) {
  char buffer[formatBufferSize];
  va_list args;
  va_start(args, fmt);
  int written = std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  if (written < 0) buffer[0] = 0;
  return XStr(buffer);
}

bool operator==(const XStr& a, const XStr& b) {
  return a.size() == b.size() && std::memcmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool operator!=(const XStr& a, const XStr& b) { return !(a == b); }

XStr operator+(const XStr& a, const XStr& b) {
  int total = a.size() + b.size();
  // Example: texts of 30000 and 5000 characters join to 32767, all of a and the first 2767 of b.
  if (total > XStr::maxLength) total = XStr::maxLength;
  char* joined = new char[total + 1];
  int fromA = a.size() < total ? a.size() : total;
  std::memcpy(joined, a.c_str(), fromA);
  std::memcpy(joined + fromA, b.c_str(), total - fromA);
  joined[total] = 0;
  XStr r;
  r.text = joined;
  r.len = static_cast<int16_t>(total);
  // A text that outgrows the 16-bit length is cut; within bounds the joined
  // length must match exactly, which catches a stale length.
  if (a.size() + b.size() <= XStr::maxLength) BM_CHECK(r.len==a.size()+b.size());
  return r;
}

}  // namespace brenmarrow
