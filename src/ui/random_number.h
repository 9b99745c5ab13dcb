// The program's random numbers for placing new windows.
#pragma once

namespace brenmarrow {

// 0 .. n - 1, as (rand x n) / 32768 over a 15-bit rand: the same spread
// whatever RAND_MAX the C library has. The generator is seeded at start-up.
int randomBelow(int n);

}  // namespace brenmarrow
