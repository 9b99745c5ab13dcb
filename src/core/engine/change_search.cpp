/*
 * Keeps the offsets whose value now stands in the asked relation to the value at the same data in
 * the current list's snapshot. FollowSource opens that snapshot against the file and says whether
 * the two could be aligned. When they are, each offset is compared with where its data lay in the
 * snapshot; otherwise it is compared with the same offset. With "and" on a restricted sink,
 * followList narrows the existing list; otherwise scanAgainstSnapshot looks at every offset of the
 * range. Both run inside one ScanPass, which is ended last.
 */
#include "core/engine/change_search.h"

#include "core/engine/command_table.h"
#include "core/engine/follow_scan.h"
#include "core/engine/follow_source.h"
#include "core/engine/scan_pass.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/snapshot_store.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// The width asked for; else a narrowing pass keeps the width of its list,
// and a new list compares single bytes.
int changeWidth(const Interpreter& in) {
  // For example, "and" on a list of width 2 with no dataSize gives 2, while a list of width 3, or
  // no "and", gives 1.
  const Options& o = in.options;
  if (o.optDataSize != 0) return o.optDataSize;
  const int listWidth = in.offsets.listInfo().width;
  if (o.optAnd && (listWidth == 1 || listWidth == 2 || listWidth == 4)) return listWidth;
  return 1;
}

}  // namespace

// Options start at word 3, after the slot word and the change word.
void searchForChanges(Interpreter& in, const CommandArgs& args, HexFile& file, ChangeTest test) {
  if (!in.parseOptions(3)) return;
  const Options& o = in.options;
  const int slot = in.lastNamedSlot();
  test.width = changeWidth(in);
  test.motorola = o.optMotorola != 0;

  // The snapshot of the list that is current now, which the pass replaces.
  FollowSource source;
  // The snapshot is found by the path of the current list, both as the store's location and as the
  // key.
  const XStr snapshot = SnapshotStore(in.offsets.currentPath()).snapshotOf(in.offsets.currentPath());
  const FollowSource::Outcome outcome = source.open(snapshot, file, slot);
  if (outcome == FollowSource::NoSnapshot) {
    in.logf(lngStr(txt::noSnapshot), slot, slot);
    return;
  }
  // args.a[2] is the change word as typed.
  in.logf(lngStr(txt::comparingWithSnapshot), test.width, slot, args.a[2]);
  if (outcome == FollowSource::SharesLittle) in.logf(lngStr(txt::followSharesLittle), slot);
  // SharesLittle still runs the pass after its warning, but it compares the same offsets rather
  // than followed ones.
  const bool aligned = outcome == FollowSource::Ready;

  ScanPass pass(in, args.a[1], test.width, file.fileLen);
  FollowRange range;
  range.start = o.optStart;
  // Exclusive end, so each value fits wholly: a 100-byte file with width 4 gives 97, which means
  // offsets 0 to 96.
  range.end = static_cast<int64_t>(file.fileLen) - test.width + 1;
  // stop is taken only when it lies between start and that end; 0 means no stop.
  if (o.optStop != 0 && o.optStop >= o.optStart && o.optStop <= range.end) range.end = o.optStop;
  range.step = o.optStep;
  // Drift is only used when following a list; the full scan gets 0.
  range.drift = o.optAnd ? o.optDrift : 0;
  auto keep = [&test](const FollowedValue& at) { return test.holds(at.now, at.then); };
  if (o.optAnd && pass.sink().restricted()) {
    FollowReport report = aligned ? followList(pass.sink(), AlignedPlaces{source.alignment()}, source.now(),
                                               source.then(), test.width, range, keep)
                                  : followList(pass.sink(), SamePlaces{}, source.now(), source.then(), test.width,
                                               range, keep);
    // The move report is noted only when at least one offset was followed.
    if (report.followed > 0) in.offsets.noteFollowed(report.followed, describeMoves(report.moves));
  } else {
    scanAgainstSnapshot(pass.sink(), aligned ? &source.alignment() : nullptr, source.now(), source.then(),
                        test.width, range, keep);
  }
  pass.end();
}

}  // namespace brenmarrow
