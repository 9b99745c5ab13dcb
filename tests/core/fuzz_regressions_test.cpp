// Replays the fuzz targets' seed corpus and every kept fuzz finding through
// the same property checks the fuzzers run, so that a fixed finding stays
// fixed without running a fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_properties.h"
#include "scratch_dir.h"

namespace brenmarrow::fuzz {

// Prints a FuzzTarget parameter as its name; defined in the type's namespace so that gtest finds
// it by argument-dependent lookup.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code missing;
  // The error_code form yields no entries instead of throwing when the folder is missing, so a
  // target with no kept findings still runs. Dot-files are skipped, and the sort gives a fixed
  // order.
  for (const auto& entry : fs::directory_iterator(dir, missing))
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzReplayTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplayTest, PropertiesHoldForTheCorpusAndTheKeptFindings) {
  const FuzzTarget& target = GetParam();
  const fs::path fuzzDir = fs::path(BRENMARROW_SOURCE_DIR) / "fuzz";
  std::vector<fs::path> corpus = filesIn(fuzzDir / "corpus" / target.name);
  // Only the corpus folder must exist and hold files.
  ASSERT_FALSE(corpus.empty()) << "no seed corpus for " << target.name;
  std::vector<fs::path> inputs = corpus;
  for (const fs::path& finding : filesIn(fuzzDir / "regressions" / target.name)) inputs.push_back(finding);
  for (const fs::path& input : inputs) {
    std::string bytes = readWholeFile(input.string());
    // check returns an empty string when every property holds, and otherwise the failure text.
    std::string failure = target.check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(failure, "") << "input " << input.string();
  }
}

// Names each instantiated test after its target rather than an index.
std::string targetName(const testing::TestParamInfo<FuzzTarget>& target) { return target.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzReplayTest, testing::ValuesIn(fuzzTargets), targetName);

}  // namespace
}  // namespace brenmarrow::fuzz
