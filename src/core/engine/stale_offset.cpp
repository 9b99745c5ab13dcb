#include "core/engine/stale_offset.h"

#include <algorithm>

#include "core/engine/put_width.h"
#include "core/hex_file.h"
#include "core/offset_recorder.h"
#include "core/read_fully.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "core/value_kinds.h"

namespace brenmarrow {

namespace {

// The value line: only when the list kept its value and the file still has
// all of its bytes at the offset (a shorter file is the length line's).
void addValueLine(const ListInfo& info, const HexFile& file, int32_t offset, std::vector<XStr>& lines) {
  const int width = static_cast<int>(info.value.size());
  if (width == 0 || static_cast<int64_t>(offset) + width > file.fileLen) return;
  std::vector<uint8_t> now(info.value.size());
  if (readFully(file.descriptor(), now.data(), width, offset) != width || now == info.value) return;
  lines.push_back(XStr::format(lngStr(txt::staleOffsetValue), static_cast<long>(offset),
                               formatValue(info.value.data(), info.kind, width, info.motorola),
                               formatValue(now.data(), info.kind, width, info.motorola)));
}

}  // namespace

std::vector<XStr> staleOffsetLines(OffsetRecorder& offsets, int slot, const HexFile& file, int32_t offset) {
  std::vector<XStr> lines;
  ListInfo info;
  if (!listHoldingOffset(offsets, slot, offset, info)) return lines;
  addValueLine(info, file, offset, lines);
  if (info.fileLength >= 0 && info.fileLength != file.fileLen)
    lines.push_back(XStr::format(lngStr(txt::staleFileLength), static_cast<long>(info.fileLength),
                                 static_cast<long>(file.fileLen)));
  return lines;
}

}  // namespace brenmarrow
