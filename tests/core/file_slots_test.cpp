// The slot choice of a newly opened file and the report of a file too large.
#include "core/file_slots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

TEST(ChooseSlotTest, FirstFreeRequestedOrNone) {
  ASSERT_TRUE(test::loadEnglish());
  const struct {
    std::vector<int> occupied;
    int requested;
    int chosen;
    bool message, logged;
  } cases[] = {
      {{}, 0, 1, false, false},
      {{1, 2}, 0, 3, false, false},
      {{1}, 5, 5, false, false},
      {{1, 3}, 3, 0, false, true},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, true, false},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 4, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(c.occupied) << " requested " << c.requested);
    bool occupied[slotTableSize] = {};
    for (int slot : c.occupied) occupied[slot] = true;
    test::FakeFrontend frontend;
    EXPECT_EQ(chooseSlot(c.requested, occupied, frontend), c.chosen);
    EXPECT_EQ(frontend.messages.size(), c.message ? 1u : 0u);
    if (c.message) { EXPECT_EQ(frontend.messages[0], std::string(lngText(16)) + "|" + lngText(15)); }
    EXPECT_EQ(frontend.lines, c.logged ? std::vector<std::string>{lngText(17)} : std::vector<std::string>{});
  }
}

TEST(ReportOpenedFileTest, OnlyAFileTooLargeIsReported) {
  test::TempDir dir;
  test::FakeFrontend frontend;
  HexFile small(dir.file("small").c_str());
  reportOpenedFile(small, frontend);
  EXPECT_TRUE(frontend.lines.empty());
  std::string path = dir.file("huge");
  { std::ofstream touch(path); }
  ASSERT_EQ(truncate(path.c_str(), 3000000000LL), 0);
  HexFile huge(path.c_str());
  reportOpenedFile(huge, frontend);
  EXPECT_EQ(frontend.lines, std::vector<std::string>{"\"" + path +
                                                     "\" is larger than 2147483647 bytes, too large for 32-bit "
                                                     "offsets; it is not opened."});
}

}  // namespace
}  // namespace brenmarrow
