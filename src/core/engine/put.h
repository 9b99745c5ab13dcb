// Put: writes a value into a file at an offset.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

// The offset word of put: decimal digits, or 0x and hexadecimal digits, up
// to 2147483647. On failure, why holds the log line that says what is wrong.
bool readOffsetWord(const XStr& word, int32_t& offset, XStr& why);

}  // namespace brenmarrow
