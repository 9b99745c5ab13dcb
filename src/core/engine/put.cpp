// The "put" and "undo" commands.
#include "core/engine/put.h"

#include <cstring>
#include <vector>

#include "core/data_value.h"
#include "core/engine/commands.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/read_fully.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

constexpr int64_t largestOffset = 2147483647;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The current list holds offset (its records ascend).
bool listHolds(OffsetRecorder& offsets, int32_t offset) {
  int32_t low = 0;
  int32_t high = offsets.recordCount() - 1;
  while (low <= high) {
    int32_t middle = low + (high - low) / 2;
    int32_t at = 0;
    if (!offsets.record(middle, at)) return false;
    if (at == offset) return true;
    if (at < offset) low = middle + 1;
    else high = middle - 1;
  }
  return false;
}

// The size a put without a size option writes: the width of the values of
// the list that found the offset, when that is wider than the value's own
// (500 into a 4-byte amount must clear its upper bytes too); else 0, the
// value's own size.
int16_t listWidthFor(OffsetRecorder& offsets, int32_t offset, int32_t valueLength) {
  const int width = offsets.listInfo().width;
  if (width <= valueLength || !listHolds(offsets, offset)) return 0;
  return static_cast<int16_t>(width);
}

}  // namespace

bool readOffsetWord(const XStr& word, int32_t& offset, XStr& why) {
  const char* s = word.c_str();
  if (s[0] == '-') {
    why = XStr::format(lngStr(txt::offsetNegative), word);
    return false;
  }
  int base = 10;
  if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s += 2;
  }
  int64_t value = 0;
  bool tooLarge = false;
  const char* digits = s;
  for (; *s; ++s) {
    int d = hexDigit(*s);
    if (d < 0 || d >= base) break;
    value = value * base + d;
    if (value > largestOffset) {
      tooLarge = true;
      value = largestOffset;
    }
  }
  if (s == digits || *s) {
    why = XStr::format(lngStr(txt::offsetNotNumber), word);
    return false;
  }
  if (tooLarge) {
    why = XStr::format(lngStr(txt::offsetBeyondLimit), word);
    return false;
  }
  offset = static_cast<int32_t>(value);
  return true;
}

void putCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f = in.slotFile(args.a[1]);
  if (!f) return;
  int slot = args.a[1].asLong();
  if (!f->isOpen()) {
    in.refusef(lngStr(txt::putNotOpen), slot);
    return;
  }
  if (!f->openedStamp().present) {
    in.failf(lngStr(txt::fileVanished), f->fileName);
    return;
  }
  int32_t off = 0;
  XStr why;
  if (!readOffsetWord(args.a[2], off, why)) {
    in.refuse(why);
    return;
  }
  DataValue v = parseData(args.a[3]);
  if (refuseBeyond32Bits(v, args.a[3], in.frontend)) return in.note(CommandOutcome::Refused);
  if (v.length == 0) {
    in.refusef(lngStr(txt::putNoBytes), args.a[2]);
    return;
  }
  if (!in.parseOptions(3)) return;
  const Options& o = in.options;
  const int16_t size = o.optDataSize != 0 ? o.optDataSize : listWidthFor(in.offsets, off, v.length);
  reportMisfit(v, args.a[3], shapeValue(v, size, o.optMotorola != 0), in.frontend);
  in.logf(lngStr(txt::valueBytesUsed), static_cast<long>(v.length), hexBytes(v.bytes, v.length));
  // A put only changes bytes the file has: a longer file is no save the
  // game wrote, and an offset far beyond the end would make a huge one.
  if (static_cast<int64_t>(off) + v.length > f->fileLen) {
    in.refusef(lngStr(txt::putPastEnd), static_cast<long>(v.length), static_cast<long>(off),
            static_cast<long>(f->fileLen), static_cast<long>(f->fileLen) - 1);
    return;
  }
  if (in.settings.confirmPut) {
    std::vector<uint8_t> before(v.length);
    readFully(f->descriptor(), before.data(), v.length, off);
    XStr question = XStr::format(lngStr(txt::putQuestion), f->fileName, static_cast<long>(off), static_cast<long>(off),
                                 hexBytes(before.data(), v.length), hexBytes(v.bytes, v.length));
    if (!in.frontend.confirm(question)) {
      in.log(lngStr(txt::answeredNo));
      in.note(CommandOutcome::Declined);
      return;
    }
  }
  if (!in.frontend.slots().writes().put(*f, slot, off, v.bytes, v.length, in.settings.backup))
    in.note(CommandOutcome::Failed);  // the log said why
}

void undoCommand(Interpreter& in, const CommandArgs& args) {
  XStr word = args.a[1];
  if (word.empty()) {
    int current = in.frontend.currentSlot();
    if (current == 0) current = in.lastNamedSlot;
    if (current == 0) {
      in.refuse(lngStr(txt::undoWhichFile));
      return;
    }
    word = XStr(current);
  }
  HexFile* f = in.slotFile(word);
  if (!f) return;
  if (!in.frontend.slots().writes().undo(*f)) in.note(CommandOutcome::Failed);  // the log said why
}

}  // namespace brenmarrow
