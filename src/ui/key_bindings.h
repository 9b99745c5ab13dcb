// Every hot key of the program in one table: the command, the key codes
// that run it and the key text the menus show. The application's key map,
// the menus' key texts, the status line's items and the keys that windows
// leave to the application are all read from it, so a new hot key is one
// row here (plus its menu entry, its text and its handler).
#pragma once

#include <map>
#include <vector>

#include "ui/commands.h"
#include "ui/status_line.h"

#include <final/final.h>

namespace brenmarrow {

// FINAL CUT numbers the function keys with a modifier as further function
// keys: Shift-F1 is F13, Ctrl-F1 F25, Alt-F1 F49.
namespace keys {
constexpr finalcut::FKey shiftF1 = finalcut::FKey::F13;
constexpr finalcut::FKey shiftF4 = finalcut::FKey::F16;
constexpr finalcut::FKey shiftF6 = finalcut::FKey::F18;
constexpr finalcut::FKey shiftF10 = finalcut::FKey::F22;
constexpr finalcut::FKey ctrlF5 = finalcut::FKey::F29;
constexpr finalcut::FKey altF3 = finalcut::FKey::F51;
// Alt-F3 as it arrives where the terminal description names it itself
// (screen's); Alt-X as it arrives with Shift or Caps Lock.
constexpr finalcut::FKey altF3Named = finalcut::FKey::Meta_f3;
constexpr finalcut::FKey altX = finalcut::FKey::Meta_x;
constexpr finalcut::FKey altShiftX = finalcut::FKey::Meta_X;
}  // namespace keys

struct KeyBinding {
  CommandId command;
  // The key keyText names first, then other codes the same key arrives as.
  std::vector<finalcut::FKey> keys;
  const char* keyText;  // "Shift-F4": what menus show (FINAL CUT's own: "Shift+F4")
  bool keyInMenu;       // the command's menu entry shows keyText
  int statusText;       // language text of its status-line item; 0 for none
};

// In the order of the status line's items; F10 (the menu bar) and Alt-1 to
// Alt-9 (a file window by its number) are no commands: FINAL CUT's menu bar
// and the application take them.
const std::vector<KeyBinding>& keyBindings();

// What each key runs.
std::map<finalcut::FKey, CommandId> keyMap();
// The key text a menu entry of command shows, or null for none.
const char* menuKeyText(CommandId command);
// The status line's items, in table order.
std::vector<TStatusLine::Item> statusItems();
// True for every hot key: windows leave it to the application rather than
// act on it themselves (FINAL CUT's dialogs open their own menu on
// Shift-F10).
bool passesToApplication(finalcut::FKey key);

}  // namespace brenmarrow
