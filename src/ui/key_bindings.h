// The keys of the action table (ui/action_table.h), in the forms their
// users need: the application's key map, the menus' key texts, the status
// line's items and the keys that windows leave to the application.
#pragma once

#include <map>
#include <vector>

#include "ui/action_table.h"
#include "ui/commands.h"
#include "ui/status_line.h"

#include <final/final.h>

namespace brenmarrow {

// What each key runs. F10 (the menu bar) and Alt-1 to Alt-9 (a file window
// by its number) are no commands: FINAL CUT's menu bar and the application
// take them.
std::map<finalcut::FKey, CommandId> keyMap();
// The key text a menu entry of command shows, or null for none.
const char* menuKeyText(CommandId command);
// The status line's items, in the order of their texts.
std::vector<TStatusLine::Item> statusItems();
// True for every hot key: windows leave it to the application rather than
// act on it themselves (FINAL CUT's dialogs open their own menu on
// Shift-F10).
bool passesToApplication(finalcut::FKey key);

}  // namespace brenmarrow
