// What search and compare share around their scans: the pass on the offset
// lists, opened with what the list is made from, fed through a sink that
// reports progress to the frontend, and ended either by finish or, when the
// user stopped it, by abandon with a line in the log.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/offset_sink.h"
#include "core/snapshot_store.h"
#include "core/support/xstr.h"
#include "core/value_kinds.h"

namespace brenmarrow {

class Frontend;
class Interpreter;
class OffsetRecorder;
struct ListInfo;

// Hands a pass's hits to the offset lists and its progress to the frontend.
class RecorderSink : public OffsetSink {
 public:
  RecorderSink(OffsetRecorder& recorder, Frontend& frontend);
  void addKept(const int32_t* offs, size_t count) override;
  bool restricted() const override;
  CandidateRun candidates(int32_t from, int max) override;
  bool sliceDone(int64_t done, int64_t total) override;
  void keptNear(int64_t previousOffsets) override;

  // The frontend asked to stop after the slice that ended at done of total.
  bool stopped() const { return stopAsked; }
  int64_t stoppedAt() const { return lastDone; }
  int64_t stoppedOf() const { return lastTotal; }

 private:
  OffsetRecorder& recorder;
  Frontend& frontend;
  int64_t found = 0;
  int64_t lastDone = 0;
  int64_t lastTotal = 0;
  bool stopAsked = false;
};

class ScanPass {
 public:
  // Opens a narrowing pass ("and") or a new list, as the parsed options
  // say, over values of width bytes in the file of slotWord; the list keeps
  // what it was made from, so a put at one of its offsets writes that width
  // and can tell when the bytes there no longer hold the value searched for
  // (value: none for a pass without a single value, such as a comparison).
  ScanPass(Interpreter& in, const XStr& slotWord, int width, int64_t fileLength,
           ValueClass kind = ValueClass::integer, const std::vector<uint8_t>& value = {});
  ScanPass(const ScanPass&) = delete;
  ScanPass& operator=(const ScanPass&) = delete;

  OffsetSink& sink() { return recorderSink; }
  // Keeps what the scan recorded, or, when it was stopped, puts both lists
  // back as they were and says so. A pass whose list took its place keeps
  // the snapshot of the bytes it scanned beside it.
  void end();

  // The snapshot of the list that was current when the pass began (the list
  // a narrowing pass narrows); empty when there was no list file.
  const XStr& previousSnapshot() const { return snapshotBefore; }

 private:
  // Copies the bytes of the slot's file for the snapshot of this pass's
  // list, unless the file is larger than the setting allows (logged).
  void takeSnapshot(int slot);

  Interpreter& in;
  RecorderSink recorderSink;
  SnapshotStore snapshots;
  XStr snapshotBefore;
  XStr fileName;
  int width;
  ValueClass kind;
};

}  // namespace brenmarrow
