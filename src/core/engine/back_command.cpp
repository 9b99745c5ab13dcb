// The "back" command: a narrowing pass that kept nothing (or a wrong one)
// costs nothing, because the list it narrowed comes back.
#include "core/engine/commands.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"

namespace brenmarrow {

void backCommand(Interpreter& in, const CommandArgs&) {
  if (!in.offsets.goBack()) in.note(CommandOutcome::Failed);  // the log said why
}

}  // namespace brenmarrow
