// Saves that a game keeps gzip-compressed: recognised by their magic bytes
// whatever their name, served as a decompressed copy in memory, and written
// back compressed as a whole.
#pragma once

#include <cstdint>

#include "core/support/data_copy.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// The first two bytes at descriptor are the gzip magic 1f 8b.
bool startsLikeGzip(int descriptor);

struct Inflated {
  int descriptor = -1;  // an anonymous in-memory file holding the bytes; -1 on failure
  int64_t length = 0;
  XStr error;  // why it failed: a damaged stream, too large, out of memory
};

// Decompresses every gzip member of the file at descriptor into an
// anonymous in-memory file. Results beyond 2147483647 bytes are refused, as
// 32-bit offsets could not reach them.
Inflated inflateToMemory(int descriptor);

// Writes the gzip-compressed first length bytes of from into to (at its
// start), asking goOn after every slice (false stops it). Failed sets why.
CopyOutcome deflateInto(int from, int64_t length, int to, const CopyProgress& goOn, XStr& why);

}  // namespace brenmarrow
