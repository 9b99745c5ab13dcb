// The help window: every key of the action table (ui/action_table.h) with
// what it does, then the commands' usage lines and examples as the core's
// help command made them; scrollable with the arrows, PgUp/PgDn,
// Home/End and the wheel. One window serves every request: help again
// fills it anew and brings it to the front. Esc or Alt-F3 hide it.
#pragma once

#include <string>
#include <vector>

#include "core/support/xstr.h"

#include <final/final.h>

namespace brenmarrow {

// The lines of the keys section: "  F1            Help".
std::vector<std::string> keyHelpLines();

// Shows the help of topic (empty: all keys and commands) with the command
// lines given.
void showHelpWindow(finalcut::FWidget* desktop, const XStr& topic, const std::vector<XStr>& commandLines);

}  // namespace brenmarrow
