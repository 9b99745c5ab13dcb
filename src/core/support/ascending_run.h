// Whether a run of offsets is strictly ascending: the check a narrowing scan
// makes on each batch of a list it did not write itself, so it is vectorised.
#pragma once

#include <cstdint>

namespace brenmarrow {

// True when v[0] < v[1] < ... < v[count - 1] (count >= 1).
bool strictlyAscending(const int32_t* v, int count);

}  // namespace brenmarrow
