/*
 * Describes each action that has a key text by its key-help, menu or status text, in that order of
 * preference, then adds the extra key notes. Descriptions lose their tildes and trailing dots.
 */
#include "ui/key_help.h"

#include "core/support/out_str.h"
#include "ui/action_table.h"
#include "ui/hotkey_text.h"

namespace brenmarrow {

namespace {

std::string described(int text) {
  std::string what = plainText(lngText(text));
  while (!what.empty() && what.back() == '.') what.pop_back();
  return what;
}

}  // namespace

std::vector<KeyHelp> keyHelp() {
  std::vector<KeyHelp> all;
  for (const Action& a : actions()) {
    if (!a.keyText) continue;
    all.push_back({a.keyText, described(a.keyHelpText ? a.keyHelpText : a.menuText ? a.menuText : a.statusText)});
  }
  for (const KeyNote& note : keyNotes()) all.push_back({note.keyText, described(note.text)});
  return all;
}

}  // namespace brenmarrow
