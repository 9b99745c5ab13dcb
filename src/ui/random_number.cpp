/*
 * Scales a 15-bit rand value onto 0 .. n - 1.
 */
#include "ui/random_number.h"

#include <cstdlib>

namespace brenmarrow {

int randomBelow(int n) { return static_cast<int>(static_cast<long>(std::rand() & 0x7fff) * n / 32768); }

}  // namespace brenmarrow
