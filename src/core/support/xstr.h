// XStr: the program's string value. An owned, zero-terminated heap text with
// a 16-bit length; copies are deep. Every module passes texts as XStr.
#pragma once

#include <cstdint>

namespace brenmarrow {

class XStr {
 public:
  static constexpr int maxLength = 32767;
  static constexpr int formatBufferSize = 2048;

  XStr() = default;
  XStr(const char* s);  // NOLINT: implicit on purpose, texts flow freely
  XStr(const XStr& o);
  XStr(XStr&& o) noexcept;
  explicit XStr(char c);
  explicit XStr(int n);  // decimal text of the 16-bit value n
  ~XStr();

  XStr& operator=(const XStr& o);
  XStr& operator=(XStr&& o) noexcept;
  XStr& operator+=(const XStr& b);

  int16_t size() const { return len; }
  bool empty() const { return len == 0; }
  const char* c_str() const { return text ? text : ""; }
  char& operator[](int index);
  char operator[](int index) const;

  int16_t asInt() const;
  int32_t asLong() const;

  XStr toLower() const;
  XStr substr(int index, int count) const;
  int contains(const XStr& sub) const;

  // printf-style formatting; XStr arguments are passed as their text.
  // Results longer than formatBufferSize - 1 characters are cut.
  template <class... Args>
  static XStr format(const XStr& fmt, const Args&... args) {
    return formatRaw(fmt.c_str(), pass(args)...);
  }
  static XStr formatRaw(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

  // Link for chaining strings into a list; no XStr operation follows it.
  XStr* next = nullptr;

 private:
  static const char* pass(const XStr& s) { return s.c_str(); }
  template <class T>
  static const T& pass(const T& v) { return v; }

  void assign(const char* s, int length);

  int16_t len = 0;
  char* text = nullptr;

  friend XStr operator+(const XStr& a, const XStr& b);
};

bool operator==(const XStr& a, const XStr& b);
bool operator!=(const XStr& a, const XStr& b);
XStr operator+(const XStr& a, const XStr& b);

}  // namespace brenmarrow
