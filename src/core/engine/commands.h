// The handlers of the console commands, one group to a source file.
#pragma once

#include <vector>

#include "core/engine/command_table.h"

namespace brenmarrow {

void openCommand(Interpreter& in, const CommandArgs& args);
void showCommand(Interpreter& in, const CommandArgs& args);
void videoCommand(Interpreter& in, const CommandArgs& args);
void aboutCommand(Interpreter& in, const CommandArgs& args);
void exitCommand(Interpreter& in, const CommandArgs& args);
void searchCommand(Interpreter& in, const CommandArgs& args);
void putCommand(Interpreter& in, const CommandArgs& args);
void undoCommand(Interpreter& in, const CommandArgs& args);
void compareCommand(Interpreter& in, const CommandArgs& args);
void printCommand(Interpreter& in, const CommandArgs& args);
void creditsCommand(Interpreter& in, const CommandArgs& args);
void webCommand(Interpreter& in, const CommandArgs& args);
void mailCommand(Interpreter& in, const CommandArgs& args);
void backCommand(Interpreter& in, const CommandArgs& args);
void helpCommand(Interpreter& in, const CommandArgs& args);

// The help lines of the command topic names (all commands for the empty
// topic): its words and usage, then an example; empty for no such command.
std::vector<XStr> commandHelpLines(const XStr& topic);

}  // namespace brenmarrow
