// The console command table: each entry names its command words, its usage
// line and its handler. Words are recognised in the order of the table.
#pragma once

#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

class Interpreter;

// The lower-case copies of words 0 to 5 of the line being run; a[0] is the
// command word.
struct CommandArgs {
  static constexpr int count = 6;
  XStr a[count];
};

using CommandHandler = void (*)(Interpreter& in, const CommandArgs& args);

struct CommandEntry {
  const char* const* words;  // null-terminated
  // Logged after the typed command word when word 1 asks for help; null for
  // commands that take no help word.
  const char* usage;
  CommandHandler run;
  // A typical line, shown by help; null for none.
  const char* example = nullptr;
  // What help shows after the words of a command without a usage line.
  const char* options = nullptr;
};

// The first command of the table that one of whose words equals word, or null.
const CommandEntry* findCommand(const XStr& word);

// Every command, in table order.
std::vector<const CommandEntry*> allCommands();

}  // namespace brenmarrow
