// The "swap" command: two slots change files. Only the slot table changes;
// windows, titles, the window list and the offset viewer ask it for their
// numbers, so one redraw shows the new ones.
#include "core/engine/commands.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

void swapCommand(Interpreter& in, const CommandArgs& args) {
  const int a = in.slotNumber(args.a[1]);
  if (a == 0) return;
  const int b = in.slotNumber(args.a[2]);
  if (b == 0) return;
  FileSlots& slots = in.frontend.slots();
  // One of the two must hold a file: swapping two empty slots says so.
  if (!slots.file(a) && !slots.file(b)) {
    in.logf(lngStr(txt::slotHoldsNoFile), a, args.a[1]);
    return;
  }
  slots.swap(a, b);
  in.frontend.slotsRenumbered();
  in.logf(lngStr(txt::slotsSwapped), a, b);
}

}  // namespace brenmarrow
