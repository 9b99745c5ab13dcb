#include "core/engine/follow_scan.h"

namespace brenmarrow {

// Formats at most the first three moves as signed decimals joined by commas, adding ", ..." when
// there are more.
XStr describeMoves(const std::vector<int64_t>& moves) {
  XStr text;
  for (size_t i = 0; i < moves.size() && i < 3; ++i) {
    if (i > 0) text += ", ";
    text += XStr::formatRaw("%+lld", static_cast<long long>(moves[i]));
  }
  if (moves.size() > 3) text += ", ...";
  return text;
}

}  // namespace brenmarrow
