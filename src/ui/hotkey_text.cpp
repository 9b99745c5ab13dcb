/*
 * Turns tilde-marked label texts into FINAL CUT's '&' hot-key form, into plain text, into a
 * lower-case hot-key letter, and into alternating highlight runs. hotkeyMarkup calls hotkeyLetter
 * first to decide how it writes literal ampersands.
 */
#include "ui/hotkey_text.h"

#include <cctype>

namespace brenmarrow {

std::string hotkeyMarkup(const std::string& tildeText) {
  const bool hasHotkey = hotkeyLetter(tildeText) != 0;
  std::string out;
  bool inside = false;
  bool marked = false;
  bool ampersandSeen = false;
  for (char c : tildeText) {
    if (c == '~') {
      inside = !inside;
      continue;
    }
    // Once the hot key's '&' is written, later ampersands fall through and are copied unchanged.
    if (c == '&' && !marked) {
      // Only the first '&' is special to FINAL CUT.
      if (hasHotkey)
        out += '+';
      else
        out += ampersandSeen ? "&" : "&&";
      ampersandSeen = true;
      continue;
    }
    if (inside && !marked) {
      out += '&';
      marked = true;
    }
    out += c;
  }
  return out;
}

std::string plainText(const std::string& tildeText) {
  std::string out;
  for (char c : tildeText)
    if (c != '~') out += c;
  return out;
}

char hotkeyLetter(const std::string& tildeText) {
  const auto open = tildeText.find('~');
  if (open == std::string::npos || open + 1 >= tildeText.size() || tildeText[open + 1] == '~') return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(tildeText[open + 1])));
}

std::vector<TextRun> highlightRuns(const std::string& tildeText) {
  // Each tilde opens a run with the opposite highlight, so "a~b~c" gives a, b highlighted, then c;
  // adjacent tildes leave empty runs.
  std::vector<TextRun> runs{{"", false}};
  for (char c : tildeText) {
    if (c == '~')
      runs.push_back({"", !runs.back().highlighted});
    else
      runs.back().text += c;
  }
  return runs;
}

}  // namespace brenmarrow
