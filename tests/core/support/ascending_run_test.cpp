#include "core/support/ascending_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace brenmarrow {
namespace {

// Runs of every length around the vector width, with the one fault put at
// every place in turn: a fault in the vector part, in the tail or at the
// seam between them must each be seen.
TEST(AscendingRunTest, FindsAFaultAtAnyPlaceOfAnyLength) {
  for (int count = 1; count <= 13; ++count) {
    std::vector<int32_t> run;
    for (int i = 0; i < count; ++i) run.push_back(i * 3 - 5);  // negatives too: the comparison is signed
    EXPECT_TRUE(strictlyAscending(run.data(), count)) << "count " << count;
    for (int at = 1; at < count; ++at) {
      std::vector<int32_t> repeat = run, descent = run;
      repeat[at] = repeat[at - 1];
      descent[at] = descent[at - 1] - 1;
      EXPECT_FALSE(strictlyAscending(repeat.data(), count)) << "repeat at " << at << " of " << count;
      EXPECT_FALSE(strictlyAscending(descent.data(), count)) << "descent at " << at << " of " << count;
    }
  }
}

}  // namespace
}  // namespace brenmarrow
