// The libFuzzer entry of one fuzz target; FUZZ_TARGET_NAME picks which. A
// violated property aborts, so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_properties.h"

namespace {
brenmarrow::fuzz::PropertyCheck targetCheck() {
  for (const auto& target : brenmarrow::fuzz::fuzzTargets)
    if (std::strcmp(target.name, FUZZ_TARGET_NAME) == 0) return target.check;
  std::fprintf(stderr, "no fuzz property named %s\n", FUZZ_TARGET_NAME);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const brenmarrow::fuzz::PropertyCheck check = targetCheck();
  std::string failure = check(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: property violated: %s\n", FUZZ_TARGET_NAME, failure.c_str());
    std::abort();
  }
  return 0;
}
