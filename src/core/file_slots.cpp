// Which slot a newly opened file takes, and the report of a file that
// cannot be worked on.
#include "core/file_slots.h"

#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/support/check.h"
#include "core/support/out_str.h"

namespace brenmarrow {

int chooseSlot(int requested, const bool* occupied, Frontend& frontend) {
  // The open command rejects other numbers before any table is touched.
  BM_CHECK(requested>=0&&requested<slotTableSize);
  int candidate = lastSlot + 1;
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    if (!occupied[slot]) {
      candidate = slot;
      break;
    }
  }
  if (requested != 0) candidate = requested;
  if (candidate > lastSlot) {
    frontend.message(lngStr(15), lngStr(16), 0);
    return 0;
  }
  if (occupied[candidate]) {
    frontend.log(lngStr(17));
    return 0;
  }
  return candidate;
}

void reportOpenedFile(const HexFile& file, Frontend& frontend) {
  if (!file.tooLarge()) return;
  frontend.log(XStr::format("\"%s\" is larger than 2147483647 bytes, too large for 32-bit offsets; "
                            "it is not opened.",
                            file.requestedName()));
}

}  // namespace brenmarrow
