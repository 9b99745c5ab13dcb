// Saves that a game keeps gzip-compressed: recognised by their magic bytes
// whatever their name, served as a decompressed copy in memory, and written
// back compressed as a whole.
#pragma once

#include <cstdint>
#include <vector>

#include "core/support/data_copy.h"
#include "core/support/xstr.h"

namespace brenmarrow {

// The first two bytes at descriptor are the gzip magic 1f 8b.
bool startsLikeGzip(int descriptor);

// What a gzip save keeps around its compressed data, so that it is written
// back as it came: the first member's header as stored (name, time, OS,
// comment, flags), the level its flags tell, and the bytes that follow the
// last member (padding or trailing bytes, which gzip only warns about).
struct GzipForm {
  std::vector<uint8_t> header;
  int level = 6;
  std::vector<uint8_t> trailer;
};

struct Inflated {
  int descriptor = -1;  // an anonymous in-memory file holding the bytes; -1 on failure
  int64_t length = 0;
  GzipForm form;
  XStr error;  // why it failed: a damaged stream, too large, out of memory
};

// Decompresses every gzip member of the file at descriptor into an
// anonymous in-memory file, stopping before the result passes limit bytes
// (never beyond 2147483647, which 32-bit offsets could not reach).
Inflated inflateToMemory(int descriptor, int64_t limit = 2147483647);

// Writes the first length bytes of from into to (at its start) as one gzip
// member in form (its header, level and trailing bytes), asking goOn after
// every slice (false stops it). Failed sets why.
CopyOutcome deflateInto(int from, int64_t length, int to, const GzipForm& form, const CopyProgress& goOn, XStr& why);

}  // namespace brenmarrow
