// The "open" command: a file into a slot, or the file dialog.
#include "core/engine/commands.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/interpreter.h"

namespace brenmarrow {

void openCommand(Interpreter& in, const CommandArgs& args) {
  if (args.a[1].empty()) {
    in.frontend.openFile(XStr(), 0);
    return;
  }
  // File names are case-sensitive here, so the name keeps its case.
  const XStr& name = in.words[1];
  int32_t slot = args.a[2].asLong();
  if (slot < 0 || slot > lastSlot) {
    in.logf("There is no file slot %ld; give 1 to 9, or 0 for the next free one.", static_cast<long>(slot));
    return;
  }
  in.frontend.openFile(name, static_cast<int>(slot));
}

}  // namespace brenmarrow
