// Which vector scans this processor runs.
#include "core/engine/vector_hits.h"

#include "core/engine/mask_offsets.h"

namespace brenmarrow {

extern const MaskOffsetTable maskOffsets = MaskOffsetTable();

// Null where the build has no such scans (another processor family).
extern const VectorScans* const avx2ScansIfBuilt;
// The AVX2 pointer is null when its file was compiled without AVX2; a null entry is simply left
// out of the usable list.
extern const VectorScans* const sse2ScansIfBuilt;

namespace {

VectorPart noPairs(const uint8_t*, int64_t, uint8_t, uint8_t, int32_t, int64_t, int32_t*) { return VectorPart(); }
VectorPart noComparison(const uint8_t*, const uint8_t*, int64_t, int, CompareOp, bool, int64_t, int32_t*) {
  return VectorPart();
}
// The fallback does nothing: done 0 and no hits, so the callers' own loops cover every position.
const VectorScans noScans = {"none", noPairs, noComparison};

bool processorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

struct Usable {
  const VectorScans* list[3] = {};
  int count = 0;
};

// Best first, with noScans always last, so list[0] is never null, the list ends with "none", and
// three entries are the most it can hold.
Usable findUsable() {
  Usable u;
  if (avx2ScansIfBuilt && processorHasAvx2()) u.list[u.count++] = avx2ScansIfBuilt;
  if (sse2ScansIfBuilt) u.list[u.count++] = sse2ScansIfBuilt;  // every x86-64 processor has SSE2
  u.list[u.count++] = &noScans;
  return u;
}

// Chosen once, on first use, through a function-local static, so the processor is asked at most
// once per run.
const Usable& usable() {
  static const Usable u = findUsable();
  return u;
}

}  // namespace

const VectorScans& vectorScans() { return *usable().list[0]; }

int usableVectorScans(const VectorScans* const*& all) {
  all = usable().list;
  return usable().count;
}

}  // namespace brenmarrow
