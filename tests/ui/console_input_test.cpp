// GoogleTest first: it includes <sys/wait.h>, which breaks after <final/final.h>.
#include <gtest/gtest.h>

#include "ui/console_input.h"

namespace brenmarrow {
namespace {

// Converts the history to std::string so whole vectors can be compared with EXPECT_EQ.
std::vector<std::string> texts(const LineHistory& h) {
  std::vector<std::string> out;
  for (const auto& line : h.entries()) out.push_back(line.toString());
  return out;
}

// remember appends a line, moves a repeated line to the end instead of keeping two copies, and
// skips empty lines.
TEST(LineHistory, KeepsLinesOldestFirstWithoutRepeats) {
  struct Case {
    const char* name;
    std::vector<const char*> remembered;
    std::vector<std::string> kept;
  } cases[] = {
      {"in order", {"a", "b", "c"}, {"a", "b", "c"}},
      {"a repeat moves to the end", {"a", "b", "a"}, {"b", "a"}},
      {"empty lines are not kept", {"a", "", "b"}, {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LineHistory h;
    for (const char* line : c.remembered) h.remember(finalcut::FString{line});
    EXPECT_EQ(texts(h), c.kept);
  }
}

TEST(LineHistory, DropsTheOldestBeyondItsLimit) {
  LineHistory h;
  // Lines "0" to maxEntries are maxEntries + 1 lines, so exactly one is dropped. It is the oldest,
  // "0", and the front becomes "1".
  for (std::size_t i = 0; i <= LineHistory::maxEntries; ++i) h.remember(finalcut::FString{std::to_string(i)});
  ASSERT_EQ(h.entries().size(), LineHistory::maxEntries);
  EXPECT_EQ(h.entries().front().toString(), "1");
  EXPECT_EQ(h.entries().back().toString(), std::to_string(LineHistory::maxEntries));
}

}  // namespace
}  // namespace brenmarrow
