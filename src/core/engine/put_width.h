// Which width a put without a size option writes at an offset: the width
// of the values a list made on the same file found there (the current or
// the previous list, or any pass of this run), else the fewest bytes that
// hold the number signed or unsigned. Writing the found width keeps a put
// of 500 into a 4-byte amount from leaving its upper bytes behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

class OffsetRecorder;
struct ListInfo;

// The offsets that the integer passes of this run found, per file, so that
// a put still knows a width after later passes replaced the lists.
class RunFindings {
 public:
  // Passes with more offsets than this are not kept (a put at one of them
  // still finds the width while that list is current or previous).
  static constexpr int64_t largestKeptPass = 1 << 16;
  static constexpr size_t keptPasses = 16;

  // Keeps the current list of a finished pass made on fileName.
  void notePass(const XStr& fileName, int width, OffsetRecorder& offsets);
  // The width the newest kept pass on fileName found at offset, or 0.
  int widthAt(const XStr& fileName, int32_t offset) const;

 private:
  struct Pass {
    XStr fileName;
    int width;
    std::vector<int32_t> offsets;  // ascending
  };
  std::vector<Pass> passes;  // oldest first
};

// The width a list made on slot (current, then previous), or a pass of the
// run on fileName, found a value of at offset; 0 when none did.
int foundWidthAt(OffsetRecorder& offsets, const RunFindings& findings, int slot, const XStr& fileName,
                 int32_t offset);

// The current list, else the previous one, made on slot (of any kind) when
// it holds offset: info is then what that list was made from.
bool listHoldingOffset(OffsetRecorder& offsets, int slot, int32_t offset, ListInfo& info);

// The fewest bytes of an integer row of the value kinds table that hold
// number as signed or unsigned; 0 when none does.
int fewestBytesFor(int64_t number);

}  // namespace brenmarrow
