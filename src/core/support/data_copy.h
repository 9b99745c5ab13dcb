// Copying the bytes of one descriptor into another while keeping holes as
// holes: a sparse 2 GiB save makes a sparse copy, not 2 GiB on the disk.
#pragma once

#include <cstdint>
#include <functional>

#include "core/support/xstr.h"

namespace brenmarrow {

enum class CopyOutcome { Copied, Stopped, Failed };

// Called after every slice with the bytes copied so far; false stops the
// copy (a stop signal, Esc).
using CopyProgress = std::function<bool(int64_t done)>;

// Copies the first length bytes of from into to (both from their start),
// visiting only the data regions SEEK_DATA/SEEK_HOLE report (every byte
// when the file system cannot tell), and sets to's length to length.
// Failed sets why.
CopyOutcome copyData(int from, int to, int64_t length, const CopyProgress& goOn, XStr& why);

}  // namespace brenmarrow
