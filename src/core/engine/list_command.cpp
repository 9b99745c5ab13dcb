// The "list" command: the offsets of the current list in the log, each with
// the value the file holds there now, so that a batch run can read a list
// without another tool.
#include <cstdlib>

#include "core/engine/commands.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/stored_value.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr int64_t defaultListed = 20;

// The count a word asks for: empty for the default, "all", or a whole
// decimal number of 0 or more; -1 when the word is none of these.
int64_t listedCount(const XStr& word, int64_t total) {
  if (word.empty()) return defaultListed;
  if (word == XStr("all")) return total;
  const char* text = word.c_str();
  if (*text < '0' || *text > '9') return -1;
  char* end = nullptr;
  long long n = std::strtoll(text, &end, 10);
  return *end == 0 ? n : -1;
}

XStr valueAt(HexFile* file, int32_t offset, const ListInfo& info) {
  return file ? storedValueAt(*file, offset, info.width, info.motorola) : XStr();
}

}  // namespace

void listCommand(Interpreter& in, const CommandArgs& args) {
  OffsetRecorder& list = in.offsets;
  list.followReplacedList();
  const int64_t total = list.recordCount();
  const int64_t wanted = listedCount(args.a[1], total);
  if (wanted < 0) {
    in.logf(lngStr(txt::badListCount), args.a[1]);
    return;
  }
  const ListInfo info = list.listInfo();
  const bool known = info.width >= 1 && info.width <= widestStoredValue && info.slot >= firstSlot &&
                     info.slot <= lastSlot;
  HexFile* file = known ? in.frontend.fileOf(info.slot) : nullptr;
  if (!known) {
    in.logf(lngStr(txt::listHeaderUnknown), static_cast<long>(total));
  } else {
    in.logf(lngStr(txt::listHeader), static_cast<long>(total), info.width,
            lngStr(info.motorola ? txt::highByteFirstWords : txt::lowByteFirstWords), info.slot);
    if (file)
      in.frontend.slots().follow(*file);
    else
      in.logf(lngStr(txt::listSlotEmpty), info.slot);
  }
  const int64_t shown = wanted < total ? wanted : total;
  for (int64_t i = 0; i < shown; ++i) {
    int32_t off = 0;
    if (!list.record(i, off)) break;
    in.logf(lngStr(txt::listRow), static_cast<long>(off), static_cast<unsigned long>(static_cast<uint32_t>(off)),
            valueAt(file, off, info));
  }
  if (shown < total) in.logf(lngStr(txt::listMore), static_cast<long>(total - shown));
}

}  // namespace brenmarrow
