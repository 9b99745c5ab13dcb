// The "put" command.
#include "core/engine/put.h"

#include <cerrno>
#include <cstring>

#include "core/data_value.h"
#include "core/engine/commands.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/interpreter.h"
#include "core/settings.h"
#include "core/support/out_str.h"

namespace brenmarrow {

namespace {

constexpr int64_t largestOffset = 2147483647;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool readOffsetWord(const XStr& word, int32_t& offset, XStr& why) {
  const char* s = word.c_str();
  if (s[0] == '-') {
    why = XStr::format("Nothing written: the offset \"%s\" is negative.", word);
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
    why = XStr::format("Nothing written: the offset \"%s\" is not a number (decimal, or hexadecimal after 0x).",
                       word);
    return false;
  }
  if (tooLarge) {
    why = XStr::format("Nothing written: the offset \"%s\" lies beyond 2147483647.", word);
    return false;
  }
  offset = static_cast<int32_t>(value);
  return true;
}

void putCommand(Interpreter& in, const CommandArgs& args) {
  HexFile* f = in.slotFile(args.a[1]);
  if (!f) return;
  int slot = args.a[1].asLong();
  int32_t off = 0;
  XStr why;
  if (!readOffsetWord(args.a[2], off, why)) {
    in.log(why);
    return;
  }
  DataValue v = parseData(args.a[3]);
  if (v.length == 0) {
    in.logf(lngStr(53), args.a[2]);
    return;
  }
  in.logf(lngStr(54), static_cast<long>(v.length));
  if (!in.parseOptions(3)) return;
  const Options& o = in.options;
  shapeValue(v, o.optDataSize, o.optMotorola != 0);
  if (static_cast<int64_t>(off) + v.length - 1 > largestOffset) {
    in.logf("Nothing written: %ld bytes at offset %ld would reach beyond offset 2147483647.",
            static_cast<long>(v.length), static_cast<long>(off));
    return;
  }
  if (in.settings.confirmPut && !in.frontend.confirm(lngStr(55))) return;

  bool wasOpen = f->isOpen();
  bool written = f->write(v.bytes, off, v.length);
  const char* reason = std::strerror(errno);
  // Opened anew: the chunk cache drops the old bytes and fileLen sees growth.
  XStr name = f->fileName;
  f->close();
  f->open(name);
  if (!wasOpen)
    in.logf("Nothing written: the file of slot %d is not open for writing.", slot);
  else if (!written)
    in.logf("Writing %ld bytes at offset %ld into \"%s\" failed: %s.", static_cast<long>(v.length),
            static_cast<long>(off), name, reason);
  in.frontend.redrawSlot(slot);
}

}  // namespace brenmarrow
