// Whether an offset of a list still means what it meant when the list was
// made: a game that saved since may have moved its data, and a put there
// would then change something else.
#pragma once

#include <cstdint>
#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

class HexFile;
class OffsetRecorder;

// The lines that say why offset of the file in slot may be stale, for the
// current or previous list made on that slot that holds it: its bytes no
// longer hold the value the list's search looked for, or the file's length
// changed since the pass. None when no such list holds the offset, or
// nothing changed.
std::vector<XStr> staleOffsetLines(OffsetRecorder& offsets, int slot, const HexFile& file, int32_t offset);

}  // namespace brenmarrow
