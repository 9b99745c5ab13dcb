// The "snapshot" command: a copy of a file's bytes now, kept with the
// current list, so that the next narrowing pass (or a search for values that
// changed) compares with these bytes.
#include "core/engine/commands.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "core/snapshot_store.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

void snapshotCommand(Interpreter& in, const CommandArgs& args) {
  XStr slotWord = args.a[1];
  if (slotWord.empty()) {
    const int listSlot = in.offsets.listInfo().slot;
    slotWord = XStr::formatRaw("%d", listSlot > 0 ? listSlot : 1);
  }
  HexFile* file = in.slotFile(slotWord);
  if (!file) return;
  const int slot = in.lastNamedSlot();
  if (file->fileLen > int64_t(in.settings.snapshotLimitMiB) << 20) {
    in.logf(lngStr(txt::snapshotTooLarge), slot, static_cast<long>(file->fileLen),
            static_cast<long>(in.settings.snapshotLimitMiB));
    return;
  }
  SnapshotStore store(in.offsets.currentPath());
  XStr why;
  if (!store.writePending(*file, slot, why) ||
      !store.attachPending(in.offsets.currentPath(), in.offsets.previousPath(), why)) {
    in.logf(lngStr(txt::snapshotNotWritten), slot, why);
    return;
  }
  in.logf(lngStr(txt::snapshotTaken), slot, static_cast<long>(file->fileLen));
}

}  // namespace brenmarrow
