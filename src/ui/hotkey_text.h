// Hot-key markup. Language texts mark the highlighted part of a label
// between tildes ("~O~pen...", "~Alt-X~ Exit"); FINAL CUT marks the one
// hot-key character with a leading '&'.
#pragma once

#include <string>
#include <vector>

namespace brenmarrow {

// "~O~pen..." -> "&Open...", "E~x~it" -> "E&xit". The first highlighted
// character becomes the hot key; the other tildes are dropped. FINAL CUT
// treats only the first '&' as markup: in a text without a hot key the
// first literal '&' is doubled; before a hot key a literal '&' cannot be
// written and becomes '+'.
std::string hotkeyMarkup(const std::string& tildeText);

// The text without its tildes ("~Alt-X~ Exit" -> "Alt-X Exit").
std::string plainText(const std::string& tildeText);

// The hot-key letter of a tilde text in lower case, or 0 when it has none.
char hotkeyLetter(const std::string& tildeText);

// A text cut into runs that alternate between normal and highlighted,
// starting with a normal run (which may be empty).
struct TextRun {
  std::string text;
  bool highlighted;
};
std::vector<TextRun> highlightRuns(const std::string& tildeText);

}  // namespace brenmarrow
