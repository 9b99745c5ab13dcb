/*
 * Finds the width a put writes at an offset by asking, in order, the current offset list, the
 * previous list file and the passes this run kept, and otherwise takes the fewest integer bytes
 * that hold the number. The lists are searched by bisection because their records ascend.
 * RunFindings copies the offsets of each finished integer pass so a width survives after newer
 * passes replace both lists.
 */
#include "core/engine/put_width.h"

#include <algorithm>

#include "core/data_value.h"
#include "core/list_reader.h"
#include "core/offset_recorder.h"
#include "core/value_kinds.h"

namespace brenmarrow {

namespace {

// The current list holds offset (its records ascend).
bool currentListHolds(OffsetRecorder& offsets, int32_t offset) {
  // A record that cannot be read ends the search as not held rather than guessing which half to
  // continue in.
  int64_t low = 0;
  int64_t high = offsets.recordCount() - 1;
  while (low <= high) {
    const int64_t middle = low + (high - low) / 2;
    int32_t at = 0;
    if (!offsets.record(middle, at)) return false;
    if (at == offset) return true;
    if (at < offset) low = middle + 1;
    else high = middle - 1;
  }
  return false;
}

// The previous list is reopened from its file on each call; a file that will not open counts as
// not holding the offset.
bool listFileHolds(const XStr& path, int32_t offset) {
  ListReader list;
  if (!list.open(path)) return false;
  int64_t low = 0;
  int64_t high = list.recordCount() - 1;
  while (low <= high) {
    const int64_t middle = low + (high - low) / 2;
    int32_t at = 0;
    if (!list.record(middle, at)) return false;
    if (at == offset) return true;
    if (at < offset) low = middle + 1;
    else high = middle - 1;
  }
  return false;
}

// A list of integers made on slot gives its width.
bool speaksFor(const ListInfo& info, int slot) {
  // Only an integer list whose width is a row of the value kinds table may decide the width of a
  // put.
  return info.slot == slot && info.kind == ValueClass::integer && integerKindOfWidth(info.width);
}

}  // namespace

void RunFindings::notePass(const XStr& fileName, int width, OffsetRecorder& offsets) {
  const int64_t count = offsets.recordCount();
  // An empty list, one over largestKeptPass offsets or a non-integer width is not kept, and a
  // failed read below drops the whole pass.
  if (count == 0 || count > largestKeptPass || !integerKindOfWidth(width)) return;
  Pass pass{fileName, width, {}};
  pass.offsets.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    int32_t at = 0;
    if (!offsets.record(i, at)) return;
    pass.offsets.push_back(at);
  }
  // Once keptPasses (16) are held, the oldest goes, so the seventeenth pass evicts the first.
  if (passes.size() == keptPasses) passes.erase(passes.begin());
  passes.push_back(std::move(pass));
}

int RunFindings::widthAt(const XStr& fileName, int32_t offset) const {
  // Walking newest first lets a later pass on the same file override an older one's width.
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass)
    if (pass->fileName == fileName && std::binary_search(pass->offsets.begin(), pass->offsets.end(), offset))
      return pass->width;
  return 0;
}

int foundWidthAt(OffsetRecorder& offsets, const RunFindings& findings, int slot, const XStr& fileName,
                 int32_t offset) {
  const ListInfo& current = offsets.listInfo();
  if (speaksFor(current, slot) && currentListHolds(offsets, offset)) return current.width;
  const ListInfo previous = offsets.previousListInfo();
  if (speaksFor(previous, slot) && listFileHolds(offsets.previousPath(), offset)) return previous.width;
  return findings.widthAt(fileName, offset);
}

bool listHoldingOffset(OffsetRecorder& offsets, int slot, int32_t offset, ListInfo& info) {
  const ListInfo& current = offsets.listInfo();
  // Unlike foundWidthAt, a list of any kind or width answers here.
  if (current.slot == slot && currentListHolds(offsets, offset)) {
    info = current;
    return true;
  }
  const ListInfo previous = offsets.previousListInfo();
  if (previous.slot == slot && listFileHolds(offsets.previousPath(), offset)) {
    info = previous;
    return true;
  }
  return false;
}

int fewestBytesFor(int64_t number) {
  int fewest = 0;
  for (int i = 0; i < valueKindCount(); ++i) {
    const ValueKind& kind = valueKindAt(i);
    // The smallest fitting integer width wins whatever the table's order, since each row is
    // compared with the best so far.
    if (kind.kind == ValueClass::integer && fitsBytes(number, kind.width) && (fewest == 0 || kind.width < fewest))
      fewest = kind.width;
  }
  return fewest;
}

}  // namespace brenmarrow
