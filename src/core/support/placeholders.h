// The printf conversions a text asks for, so that a text from a language
// file can be checked against the arguments the program passes before it is
// ever formatted.
#pragma once

#include <string>

namespace brenmarrow {

struct Placeholders {
  // The conversions in order, each as its length modifier and conversion
  // letter ("%ld%s"); flags, field width and precision are left out, as they
  // take no argument. "%%" takes none and is left out too; a '%' that starts
  // no known conversion shows as "%?".
  std::string signature;
  // The text writes into memory (%n) or takes arguments in a way the
  // signature cannot tell (a '*' width or precision, a numbered argument).
  bool writesOrReorders = false;
};

Placeholders placeholdersOf(const char* text);

// Whether a text with these placeholders may stand where the program passes
// the arguments of expected's text: the same conversions, none unsafe.
bool takesTheSameArguments(const Placeholders& text, const Placeholders& expected);

}  // namespace brenmarrow
