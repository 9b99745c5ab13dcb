#include "ui/key_bindings.h"

#include <algorithm>

#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

const std::vector<KeyBinding>& keyBindings() {
  using finalcut::FKey;
  static const std::vector<KeyBinding> table = {
      {cmQuit, {keys::altX, keys::altShiftX}, "Alt-X", true, txt::statusExit},
      {cmClose, {keys::altF3, keys::altF3Named}, "Alt-F3", true, txt::statusClose},
      {cmShowConsoleOutput, {FKey::F8}, "F8", false, txt::statusConsole},
      {cmVideo, {keys::shiftF10}, "Shift-F10", true, 0},
      {cmAbout, {FKey::F1}, "F1", true, 0},
      {cmCredits, {keys::shiftF1}, "Shift-F1", true, 0},
      {cmOpenFile, {FKey::F3}, "F3", true, 0},
      {cmSearchDialog, {FKey::F7}, "F7", true, 0},
      {cmCompareDialog, {FKey::F4}, "F4", true, 0},
      {cmPutDialog, {keys::shiftF4}, "Shift-F4", true, 0},
      {cmResize, {keys::ctrlF5}, "Ctrl-F5", true, 0},
      {cmZoom, {FKey::F5}, "F5", true, 0},
      {cmNext, {FKey::F6}, "F6", true, 0},
      {cmPrev, {keys::shiftF6}, "Shift-F6", true, 0},
  };
  return table;
}

std::map<finalcut::FKey, CommandId> keyMap() {
  std::map<finalcut::FKey, CommandId> map;
  for (const KeyBinding& b : keyBindings())
    for (finalcut::FKey key : b.keys) map.emplace(key, b.command);
  return map;
}

const char* menuKeyText(CommandId command) {
  for (const KeyBinding& b : keyBindings())
    if (b.command == command) return b.keyInMenu ? b.keyText : nullptr;
  return nullptr;
}

std::vector<TStatusLine::Item> statusItems() {
  std::vector<TStatusLine::Item> items;
  for (const KeyBinding& b : keyBindings())
    if (b.statusText != 0) items.push_back({lngText(b.statusText), b.command});
  return items;
}

bool passesToApplication(finalcut::FKey key) {
  const auto& table = keyBindings();
  return std::any_of(table.begin(), table.end(), [key](const KeyBinding& b) {
    return std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end();
  });
}

}  // namespace brenmarrow
