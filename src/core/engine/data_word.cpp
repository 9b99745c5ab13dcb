/*
 * Reads and checks a data word for search and put, then parses their options, and shapes values to
 * a command's size.
 */
#include "core/engine/data_word.h"

#include "core/interpreter.h"

namespace brenmarrow {

bool readDataWord(Interpreter& in, const XStr& word, int firstOption, const XStr& noValue, DataValue& v) {
  v = parseData(word);
  // Either refusal reports itself and stops before the options are parsed.
  if (refuseMalformed(v, word, in.frontend) || refuseBeyond32Bits(v, word, in.frontend)) return false;
  if (v.length() == 0) {
    in.refuse(noValue);
    return false;
  }
  return in.parseOptions(firstOption);
}

void shapeForCommand(Interpreter& in, const XStr& word, int16_t size, DataValue& v) {
  // shapeValue's result tells reportMisfit whether the value fitted.
  reportMisfit(v, word, shapeValue(v, size, in.options.optMotorola != 0), in.frontend);
}

}  // namespace brenmarrow
