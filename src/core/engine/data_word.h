// What search and put share before their work: the data word read into a
// value, refused with a log line when it gives none, and the command's
// options parsed.
#pragma once

#include "core/data_value.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class Interpreter;

// Reads word into v and parses the options from word firstOption on. When
// the word gives no value, logs noValue; false after any log line that
// ends the command.
bool readDataWord(Interpreter& in, const XStr& word, int firstOption, const XStr& noValue, DataValue& v);

// Shapes v to size bytes (0 keeps its own) in the options' byte order and
// logs, when the value did not fit, which bytes will be used for word.
void shapeForCommand(Interpreter& in, const XStr& word, int16_t size, DataValue& v);

}  // namespace brenmarrow
