#include "core/support/placeholders.h"

#include <cstring>

namespace brenmarrow {

namespace {

const char* const flagChars = "-+ #0'I";
const char* const lengthChars = "hlLqjzt";
const char* const conversionChars = "diouxXeEfFgGaAcspnCSm";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool oneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Skips a field width or precision; a '*' takes an argument of its own.
const char* skipCount(const char* p, Placeholders& found) {
  if (*p == '*') {
    found.writesOrReorders = true;
    ++p;
  }
  while (isDigit(*p)) ++p;
  if (*p == '$') {  // "%1$s" and "%*2$d" name their argument by number
    found.writesOrReorders = true;
    ++p;
  }
  return p;
}

}  // namespace

Placeholders placeholdersOf(const char* text) {
  Placeholders found;
  for (const char* p = text; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    p = skipCount(p, found);  // an argument number, or a width after the flags
    while (oneOf(*p, flagChars)) ++p;
    p = skipCount(p, found);
    if (*p == '.') p = skipCount(p + 1, found);
    std::string conversion = "%";
    while (oneOf(*p, lengthChars)) conversion += *p++;
    if (!oneOf(*p, conversionChars)) {
      found.signature += "%?";
      if (*p == 0) break;
      continue;
    }
    if (*p == 'n') found.writesOrReorders = true;
    // "%i" reads what "%d" reads.
    conversion += *p == 'i' ? 'd' : *p;
    found.signature += conversion;
  }
  return found;
}

bool takesTheSameArguments(const Placeholders& text, const Placeholders& expected) {
  return !text.writesOrReorders && !expected.writesOrReorders && text.signature == expected.signature;
}

}  // namespace brenmarrow
