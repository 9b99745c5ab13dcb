// Positioned reads that do not stop at a short read, for the block scans.
#pragma once

#include <cstdint>

namespace brenmarrow {

// Reads up to count bytes at offset of fd into dst; returns how many arrived
// (fewer only at the end of the file or on an error; 0 for fd < 0).
int64_t readFully(int fd, void* dst, int64_t count, int64_t offset);

}  // namespace brenmarrow
