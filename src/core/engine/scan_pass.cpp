#include "core/engine/scan_pass.h"

#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

RecorderSink::RecorderSink(OffsetRecorder& r, Frontend& f) : recorder(r), frontend(f) {}

void RecorderSink::addKept(const int32_t* offs, size_t count) {
  recorder.addKept(offs, count);
  found += static_cast<int64_t>(count);
}

bool RecorderSink::restricted() const { return recorder.narrowing(); }

CandidateRun RecorderSink::candidates(int32_t from, int max) { return recorder.candidates(from, max); }

bool RecorderSink::sliceDone(int64_t done, int64_t total) {
  lastDone = done;
  lastTotal = total;
  // A list that can no longer be written ends the scan at once; finish()
  // then keeps the lists as they were and says why.
  if (recorder.failed()) return false;
  PassProgress progress;
  progress.done = done;
  progress.total = total;
  progress.found = found;
  if (!frontend.passProgress(progress)) stopAsked = true;
  return !stopAsked;
}

ScanPass::ScanPass(Interpreter& interpreter, const XStr& slotWord, int width, int64_t fileLength)
    : in(interpreter), recorderSink(interpreter.offsets, interpreter.frontend) {
  ListInfo info;
  info.slot = in.slotNumber(slotWord);
  info.width = width;
  info.motorola = in.options.optMotorola != 0;
  info.fileLength = fileLength;
  if (in.options.optAnd)
    in.offsets.startAnd(info);
  else
    in.offsets.startNew(info);
}

void ScanPass::end() {
  // A pass that could not start or whose list could not be written keeps
  // the lists as they were (finish says why): the command failed.
  if (in.offsets.failed()) in.note(CommandOutcome::Failed);
  if (!recorderSink.stopped()) {
    in.offsets.finish();
    return;
  }
  in.note(CommandOutcome::Failed);
  in.offsets.abandon();
  in.logf(lngStr(txt::passStopped), static_cast<long>(recorderSink.stoppedAt()),
          static_cast<long>(recorderSink.stoppedOf()));
}

}  // namespace brenmarrow
