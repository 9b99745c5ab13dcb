// The "print" / "?" command: a number in several forms.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

// "long: %ld == 0x%08lx  char: %d == '%c'" for the value: the value as a
// signed and as a hexadecimal number, its low byte and that byte as a
// character as the hex view's character column shows it.
XStr printLine(int32_t value);

}  // namespace brenmarrow
