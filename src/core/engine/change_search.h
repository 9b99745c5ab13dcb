// search fileNo changed|unchanged|increased[=N]|decreased[=N]: values that
// changed since the snapshot of the current list, found by comparing every
// offset now with the same data in the snapshot, or, with "and", narrowing
// the current list (each offset followed to where its data went).
#pragma once

#include "core/engine/change_words.h"

namespace brenmarrow {

class HexFile;
class Interpreter;
struct CommandArgs;

void searchForChanges(Interpreter& in, const CommandArgs& args, HexFile& file, ChangeTest test);

}  // namespace brenmarrow
