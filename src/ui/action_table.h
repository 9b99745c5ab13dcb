// The one table of the screen's actions. Each row is one command: the menu
// its entry is in and the entry's text, the keys that run it and the key
// text menus, the status line, the help window and the manual show, its
// status-line item, and the console line it composes. The menus, the
// status line, the application's key map, the command dispatch and the
// help window's key list are all made from it.
//
// A new menu entry with a hot key: a row here, its text in the language
// file, and its handler (the core command its console line runs, or, for a
// screen-only action, an entry in the dispatch's handler table,
// ui/command_dispatch.cpp).
#pragma once

#include <vector>

#include "ui/commands.h"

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

// The menus of the menu bar, left to right; none for an action without a
// menu entry.
enum class MenuId { none, system, file, commands, window };

struct Action {
  CommandId command;
  MenuId menu;
  int menuText;          // language text of the menu entry (hot letter between tildes); 0 for none
  bool separatorBefore;  // a line above the entry in its menu
  // The key keyText names first, then other codes the same key arrives as.
  // Empty for an action without a key.
  std::vector<finalcut::FKey> keys;
  const char* keyText;  // "Shift-F4" (FINAL CUT's own would be "Shift+F4"); null without keys
  bool keyInMenu;       // the menu entry shows keyText
  int statusText;       // language text of its status-line item; 0 for none
  // The console line the action composes, run as if typed; null for an
  // action of the screen itself (windows, menus, dialogs).
  const char* line;
  // What the key does in the help window and the manual, for a key
  // without a menu entry or status item: a language text; 0 otherwise.
  int keyHelpText = 0;
};

// Menus in table order, then the actions without a menu.
const std::vector<Action>& actions();

// The row of command, or null.
const Action* actionOf(CommandId command);

// The keys with a meaning of their own that no row runs as a command:
// FINAL CUT's menu bar takes F10 and the application Alt-1..Alt-9.
struct KeyNote {
  const char* keyText;
  int text;  // language text of what it does
};
const std::vector<KeyNote>& keyNotes();

}  // namespace brenmarrow
