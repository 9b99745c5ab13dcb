// A data word: parseData gives the bytes that a plain reference reading of
// the value literal rules gives, and swapped and resize keep their promises.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/data_value.h"
#include "fuzz_properties.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

namespace {
constexpr size_t longestWord = 4000;

std::string bytesOf(const DataValue& v) {
  return std::string(v.bytes.begin(), v.bytes.end());
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string referenceQuotedText(const char* p) {
  std::string out;
  while (*p && *p != '"') {
    if (*p != '\\') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == 0) {
      out += '\0';
    } else if (*p == 'x' || *p == 'X') {
      ++p;
      int value = 0;
      for (int taken = 0; taken < 2 && hexDigit(*p) >= 0; ++taken) value = value * 16 + hexDigit(*p++);
      out += static_cast<char>(value);
    } else if (*p == '0') {
      ++p;
      out += '\0';
    } else {
      out += *p++;
    }
  }
  return out;
}

// The reference speaks only for numbers inside the signed 32-bit range;
// false when the word's number lies outside it (its reading is free). A
// word with anything but one size letter after its number gives nothing.
bool referenceNumber(const std::string& word, std::string& bytes) {
  const char* start = word.c_str();
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(start, &end, 0);
  bytes.clear();
  if (end == start) return true;
  // Whole or nothing: after the digits at most one size letter.
  const std::string rest(end);
  const char letter = rest.size() == 1 ? static_cast<char>(rest[0] | 0x20) : 0;
  if (!rest.empty() && letter != 'l' && letter != 's' && letter != 'i') return true;
  if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return false;
  int width = letter == 'l' ? 4 : letter ? 2 : value > 32767 ? 4 : value > 255 ? 2 : value >= -128 ? 1 : value >= -32768 ? 2 : 4;
  uint32_t pattern = static_cast<uint32_t>(value);
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(pattern >> (8 * i));
  return true;
}

std::string checkSwappedAndResize(const DataValue& v, int16_t n) {
  DataValue s = swapped(v);
  std::string original = bytesOf(v);
  std::string expected = original;
  if (v.length() == 2 || v.length() == 4 || v.length() == 8) expected.assign(original.rbegin(), original.rend());
  if (bytesOf(s) != expected) return "swapped gives " + quoted(bytesOf(s)) + " for " + quoted(original);
  if (bytesOf(swapped(s)) != original) return "swapping twice changes " + quoted(original);

  DataValue r(v);
  resize(r, n);
  // A negative number grows with its sign: the new upper bytes are all ones.
  std::string kept = original.substr(0, static_cast<size_t>(n));
  kept.resize(static_cast<size_t>(n), v.isNumber && v.number < 0 ? '\xff' : '\0');
  if (bytesOf(r) != kept) return "resize to " + std::to_string(n) + " gives " + quoted(bytesOf(r)) + " for " + quoted(original);
  return "";
}
}  // namespace

std::string checkParseData(const uint8_t* data, size_t size) {
  std::string word(reinterpret_cast<const char*>(data), size < longestWord ? size : longestWord);
  word.resize(std::strlen(word.c_str()));
  DataValue v = parseData(XStr(word.c_str()));
  std::string got = bytesOf(v);
  if (v.length() < 0) return "negative length for " + quoted(word);

  std::string expected;
  bool comparable = true;
  if (word.empty())
    expected.clear();
  else if (word[0] == '"')
    expected = referenceQuotedText(word.c_str() + 1);
  else
    comparable = referenceNumber(word, expected);
  if (!comparable && v.length() != 1 && v.length() != 2 && v.length() != 4)
    return "a number word gives " + std::to_string(v.length()) + " bytes: " + quoted(word);
  if (comparable && got != expected)
    return "the word " + quoted(word) + " gives " + quoted(got) + " instead of " + quoted(expected);

  int16_t n = static_cast<int16_t>(size > 0 ? 1 + data[0] % 9 : 4);
  return checkSwappedAndResize(v, n);
}

}  // namespace brenmarrow::fuzz
