// The handlers of the console commands, one group to a source file.
#pragma once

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
void backupsCommand(Interpreter& in, const CommandArgs& args);
void restoreCommand(Interpreter& in, const CommandArgs& args);
void compareCommand(Interpreter& in, const CommandArgs& args);
void printCommand(Interpreter& in, const CommandArgs& args);
void creditsCommand(Interpreter& in, const CommandArgs& args);
void webCommand(Interpreter& in, const CommandArgs& args);
void mailCommand(Interpreter& in, const CommandArgs& args);
void backCommand(Interpreter& in, const CommandArgs& args);
void snapshotCommand(Interpreter& in, const CommandArgs& args);
void diffCommand(Interpreter& in, const CommandArgs& args);
void listCommand(Interpreter& in, const CommandArgs& args);
void swapCommand(Interpreter& in, const CommandArgs& args);

}  // namespace brenmarrow
