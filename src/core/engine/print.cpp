// The "print" / "?" command.
#include "core/engine/print.h"

#include <string>

#include "core/data_value.h"
#include "core/engine/commands.h"
#include "core/hex_rows.h"
#include "core/interpreter.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

namespace {

// A glyph of the character column (all within the Basic Multilingual
// Plane) as UTF-8.
std::string utf8(wchar_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
  return out;
}

}  // namespace

XStr printLine(int32_t value) {
  int byte = static_cast<int>(static_cast<uint32_t>(value) & 0xff);
  // Shown as the hex view shows it: a raw byte >= 0x80 or a control byte
  // would be misread by the terminal.
  std::string shown = utf8(shownChar(static_cast<unsigned char>(byte)));
  return XStr::formatRaw("long: %ld == 0x%08lx  char: %d == '%s'", static_cast<long>(value),
                         static_cast<unsigned long>(static_cast<uint32_t>(value)), byte, shown.c_str());
}

void printCommand(Interpreter& in, const CommandArgs& args) {
  const XStr& word = args.a[1];
  if (word.empty()) {
    in.refuse(lngStr(txt::printWhat));
    return;
  }
  int32_t value = 0;
  if (word[0] == '\'') {
    value = word.size() > 1 ? static_cast<int8_t>(word[1]) : 0;
  } else {
    int64_t number = 0;
    const NumberReading reading = readNumberWord(word.c_str(), number);
    if (reading == NumberReading::none) {
      in.refuse(lngStr(txt::notANumber));
      return;
    }
    const DataValue v = parseData(word);
    if (refuseMalformed(v, word, in.frontend) || refuseBeyond32Bits(v, word, in.frontend)) return in.note(CommandOutcome::Refused);
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
  }
  in.log(printLine(value));
}

}  // namespace brenmarrow
