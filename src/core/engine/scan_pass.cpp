/*
 * Runs one search or compare pass against the offset lists: the constructor describes the list in
 * a ListInfo, starts a narrowing or a new list and snapshots the file. The scan feeds hits through
 * sink(), where RecorderSink counts them and reports progress. end() is then called once and
 * either finishes the list, attaching the snapshot and noting an integer pass in the run's
 * findings, or abandons it and logs where it stopped.
 */
#include "core/engine/scan_pass.h"

#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

RecorderSink::RecorderSink(OffsetRecorder& r, Frontend& f) : recorder(r), frontend(f) {}

void RecorderSink::addKept(const int32_t* offs, size_t count) {
  recorder.addKept(offs, count);
  // The running total goes to the frontend as progress.found.
  found += static_cast<int64_t>(count);
}

bool RecorderSink::restricted() const { return recorder.narrowing(); }

CandidateRun RecorderSink::candidates(int32_t from, int max) { return recorder.candidates(from, max); }

bool RecorderSink::sliceDone(int64_t done, int64_t total) {
  // Kept before the failure check so stoppedAt and stoppedOf name the last slice reached.
  lastDone = done;
  lastTotal = total;
  // A list that can no longer be written ends the scan at once; finish()
  // then keeps the lists as they were and says why.
  if (recorder.failed()) return false;
  PassProgress progress;
  progress.done = done;
  progress.total = total;
  progress.found = found;
  // Once the frontend declines, stopAsked stays set, so every later slice also returns false.
  if (!frontend.passProgress(progress)) stopAsked = true;
  return !stopAsked;
}

void RecorderSink::keptNear(int64_t previousOffsets) { recorder.noteKeptNear(previousOffsets); }

ScanPass::ScanPass(Interpreter& interpreter, const XStr& slotWord, int passWidth, int64_t fileLength,
                   ValueClass passKind, const std::vector<uint8_t>& value)
    : in(interpreter),
      recorderSink(interpreter.offsets, interpreter.frontend),
      snapshots(interpreter.offsets.currentPath()),
      width(passWidth),
      kind(passKind) {
  // Taken before the list starts, so end can tell whether the current list file changed.
  snapshotBefore = snapshots.snapshotOf(in.offsets.currentPath());
  ListInfo info;
  info.slot = in.slotNumber(slotWord);
  if (const HexFile* file = in.frontend.fileOf(info.slot)) fileName = file->fileName;
  info.kind = kind;
  info.width = width;
  info.motorola = in.options.optMotorola != 0;
  info.fileLength = fileLength;
  info.value = value;
  in.offsets.scanning(in.frontend.slots().shared(info.slot));
  if (in.options.optAnd)
    in.offsets.startAnd(info);
  else
    in.offsets.startNew(info);
  // No snapshot when starting failed; end then marks the command failed.
  if (!in.offsets.failed()) takeSnapshot(info.slot);
}

void ScanPass::takeSnapshot(int slot) {
  HexFile* file = in.frontend.fileOf(slot);
  if (!file) return;
  // MiB shifted by 20 into bytes in 64 bits, so a setting of 64 gives 67108864.
  const int64_t limit = int64_t(in.settings.snapshotLimitMiB) << 20;
  if (file->fileLen > limit) {
    in.logf(lngStr(txt::snapshotTooLarge), slot, static_cast<long>(file->fileLen),
            static_cast<long>(in.settings.snapshotLimitMiB));
    return;
  }
  XStr why;
  if (!snapshots.writePending(*file, slot, why)) in.logf(lngStr(txt::snapshotNotWritten), slot, why);
}

void ScanPass::end() {
  // A pass that could not start or whose list could not be written keeps
  // the lists as they were (finish says why): the command failed.
  if (in.offsets.failed()) in.note(CommandOutcome::Failed);
  // A scan ended by a failed recorder was not stopped by the user, so it still reaches finish,
  // which keeps the old lists and says why.
  if (!recorderSink.stopped()) {
    in.offsets.finish();
    // The list took its place when the current list file is another one now.
    const XStr after = snapshots.snapshotOf(in.offsets.currentPath());
    XStr why;
    // The snapshot is attached only when the current list file differs from the one before the
    // pass.
    if (snapshots.hasPending() && !after.empty() && after != snapshotBefore &&
        !snapshots.attachPending(in.offsets.currentPath(), in.offsets.previousPath(), why))
      in.logf(lngStr(txt::snapshotNotWritten), in.offsets.listInfo().slot, why);
    snapshots.dropPending();
    if (kind == ValueClass::integer && !fileName.empty()) in.findings.notePass(fileName, width, in.offsets);
    return;
  }
  // A stopped pass keeps no snapshot, counts as failed, and abandon restores both lists.
  snapshots.dropPending();
  in.note(CommandOutcome::Failed);
  in.offsets.abandon();
  in.logf(lngStr(txt::passStopped), static_cast<long>(recorderSink.stoppedAt()),
          static_cast<long>(recorderSink.stoppedOf()));
}

}  // namespace brenmarrow
