// The offsets a narrowing pass may keep, handed to its scan a run at a time.
#pragma once

#include <cstdint>

namespace brenmarrow {

// Offsets where they lie in whoever hands them out, valid until the next
// run is asked for. ascending: they were found strictly ascending already,
// so the scan need not look again.
struct CandidateRun {
  const int32_t* offs = nullptr;
  int count = 0;
  bool ascending = false;
};

}  // namespace brenmarrow
