// The "print" / "?" command.
#include "core/engine/print.h"

#include "core/data_value.h"
#include "core/engine/commands.h"
#include "core/interpreter.h"
#include "core/support/out_str.h"

namespace brenmarrow {

XStr printLine(int32_t value) {
  int byte = static_cast<int>(static_cast<uint32_t>(value) & 0xff);
  int shown = byte < 32 ? '.' : byte;
  return XStr::formatRaw("long: %ld == 0x%08lx  char: %d == '%c'", static_cast<long>(value),
                         static_cast<unsigned long>(static_cast<uint32_t>(value)), byte, shown);
}

void printCommand(Interpreter& in, const CommandArgs& args) {
  const XStr& word = args.a[1];
  if (word.empty()) {
    in.log(lngStr(80));
    return;
  }
  int32_t value = 0;
  if (word[0] == '\'') {
    value = word.size() > 1 ? static_cast<int8_t>(word[1]) : 0;
  } else {
    int64_t number = 0;
    if (!readNumberWord(word.c_str(), number)) {
      in.log(lngStr(79));
      return;
    }
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
  }
  in.log(printLine(value));
}

}  // namespace brenmarrow
