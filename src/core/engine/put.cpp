// The "put" command.
#include "core/engine/put.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/data_value.h"
#include "core/engine/commands.h"
#include "core/engine/data_word.h"
#include "core/engine/put_width.h"
#include "core/engine/stale_offset.h"
#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/read_fully.h"
#include "core/settings.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "core/value_kinds.h"

namespace brenmarrow {

namespace {

constexpr int64_t largestOffset = 2147483647;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The size a put writes: the size option, a size letter, the width a list
// or pass found at the offset, else the fewest bytes holding the number. A
// text keeps its own length unless a size option asks otherwise.
// fewest tells that no one chose the size: the put then looks at the bytes
// after it for a wider value it would cut into.
int16_t putSize(Interpreter& in, const DataValue& v, int slot, const HexFile& f, int32_t offset, bool& fewest) {
  fewest = false;
  if (in.options.optDataSize != 0) return in.options.optDataSize;
  if (!v.isNumber || v.sized) return 0;
  const int found = foundWidthAt(in.offsets, in.findings, slot, f.fileName, offset);
  fewest = found == 0;
  return static_cast<int16_t>(found != 0 ? found : fewestBytesFor(v.number));
}

// The smallest and largest numbers size bytes hold, signed or unsigned.
XStr rangeText(int size, bool largest) {
  const int bits = 8 * size;
  if (largest) return XStr::formatRaw("%llu", static_cast<unsigned long long>(~uint64_t(0) >> (64 - bits)));
  return XStr::formatRaw("%lld", static_cast<long long>(-(int64_t(1) << (bits - 1))));
}

// Bytes as a number, signed when the value written is negative.
XStr numberText(const uint8_t* bytes, int width, bool highByteFirst, bool asSigned) {
  if (asSigned) return XStr::formatRaw("%lld", static_cast<long long>(loadSigned(bytes, width, highByteFirst)));
  return XStr::formatRaw("%llu", static_cast<unsigned long long>(loadUnsigned(bytes, width, highByteFirst)));
}

// The first integer width above the value's whose bytes at the offset now
// hold a number its width cannot (40 e2 01 00 under a 2-byte put); 0 when
// none does or the file ends first.
int widerValueWidth(const HexFile& f, int32_t offset, int width, bool highByteFirst, std::vector<uint8_t>& now) {
  for (int i = 0; i < valueKindCount(); ++i) {
    const ValueKind& kind = valueKindAt(i);
    if (kind.kind != ValueClass::integer || kind.width <= width) continue;
    if (static_cast<int64_t>(offset) + kind.width > f.fileLen) return 0;
    now.assign(static_cast<size_t>(kind.width), 0);
    if (readFully(f.descriptor(), now.data(), kind.width, offset) != kind.width) return 0;
    const uint64_t asUnsigned = loadUnsigned(now.data(), kind.width, highByteFirst);
    const int64_t asSigned = loadSigned(now.data(), kind.width, highByteFirst);
    if (!fitsBytes(static_cast<int64_t>(asUnsigned), width) && !fitsBytes(asSigned, width)) return kind.width;
  }
  return 0;
}

// The lines that show a number put as numbers: before and after at the
// width written, and, when asked to look, at a wider width when the bytes
// after belong to a wider value. Empty for a text.
std::vector<XStr> numberLines(const HexFile& f, int32_t offset, const DataValue& v, const uint8_t* before,
                              bool highByteFirst, bool lookForWider) {
  std::vector<XStr> lines;
  if (!v.isNumber || v.length() > 8) return lines;
  const bool asSigned = v.number < 0;
  const int width = v.length();
  lines.push_back(XStr::format(lngStr(txt::putNumbers), numberText(before, width, highByteFirst, asSigned),
                               numberText(v.bytes.data(), width, highByteFirst, asSigned), byteCountText(width)));
  std::vector<uint8_t> now;
  const int wider = lookForWider ? widerValueWidth(f, offset, width, highByteFirst, now) : 0;
  if (wider == 0) return lines;
  std::vector<uint8_t> after(now);
  std::copy(v.bytes.begin(), v.bytes.end(), after.begin());
  lines.push_back(XStr::format(lngStr(txt::putWiderValue), numberText(now.data(), wider, highByteFirst, false),
                               numberText(after.data(), wider, highByteFirst, false), byteCountText(wider)));
  return lines;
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
  DataValue v;
  if (!readDataWord(in, args.a[3], 4, XStr::format(lngStr(txt::putNoBytes), args.a[2]), v)) return;
  const bool highByteFirst = in.options.optMotorola != 0;
  bool fewest = false;
  const int16_t size = putSize(in, v, slot, *f, off, fewest);
  // A number is written whole or not at all: cut to the size used it would
  // be another number in the game.
  if (v.isNumber && size != 0 && !fitsBytes(v.number, size)) {
    in.refusef(lngStr(txt::putValueDoesNotFit), args.a[3], byteCountText(size), rangeText(size, false),
            rangeText(size, true));
    return;
  }
  shapeForCommand(in, args.a[3], size, v);
  in.logf(lngStr(txt::valueBytesShown), byteCountText(v.length()), hexBytes(v.bytes.data(), v.length()));
  // A put only changes bytes the file has: a longer file is no save the
  // game wrote, and an offset far beyond the end would make a huge one.
  if (static_cast<int64_t>(off) + v.length() > f->fileLen) {
    in.refusef(lngStr(txt::putPastEnd), static_cast<long>(v.length()), static_cast<long>(off),
            static_cast<long>(f->fileLen), static_cast<long>(f->fileLen) - 1);
    return;
  }
  std::vector<uint8_t> before(v.length());
  readFully(f->descriptor(), before.data(), v.length(), off);
  const std::vector<XStr> numbers = numberLines(*f, off, v, before.data(), highByteFirst, fewest);
  for (const XStr& line : numbers) in.log(line);
  const std::vector<XStr> stale = staleOffsetLines(in.offsets, slot, *f, off);
  for (const XStr& line : stale) in.log(line);
  // A stale offset needs someone's judgement: when every question is
  // answered yes unread, only force writes there.
  if (!stale.empty() && in.frontend.answersYesUnasked() && !in.options.optForce) {
    in.log(lngStr(txt::staleOffsetRefused));
    return;
  }
  if (in.settings.confirmPut) {
    XStr question = XStr::format(lngStr(txt::putQuestion), f->fileName, static_cast<long>(off), static_cast<long>(off),
                                 hexBytes(before.data(), v.length()), hexBytes(v.bytes.data(), v.length()));
    for (const XStr& line : numbers) question += XStr("\n") + line;
    for (const XStr& line : stale) question += XStr("\n") + line;
    if (!in.frontend.confirm(question)) {
      in.log(lngStr(txt::answeredNo));
      in.note(CommandOutcome::Declined);
      return;
    }
  }
  if (!in.frontend.slots().writes().put(*f, slot, off, v.bytes.data(), v.length(), in.settings, in.options.optRaw != 0))
    in.note(CommandOutcome::Failed);  // the log said why
}

}  // namespace brenmarrow
