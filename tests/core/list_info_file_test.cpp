// The info file beside an offset list: its text round trip, and that it is
// taken only for the list it describes.
#include "core/list_info_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

TEST(ListInfoFile, TextRoundTrip) {
  ListInfoRecord r;
  r.info = ListInfo{9, 8, true, 5000000000, ValueClass::floating};
  r.list = ListIdentity{12, 34, 56};
  r.followUp = "narrowed";
  ListInfoRecord back;
  ASSERT_TRUE(parseListInfo(listInfoText(r), back));
  EXPECT_EQ(back.info.slot, 9);
  EXPECT_EQ(back.info.width, 8);
  EXPECT_TRUE(back.info.motorola);
  EXPECT_EQ(back.info.fileLength, 5000000000);
  EXPECT_EQ(back.info.kind, ValueClass::floating);
  EXPECT_EQ(back.list, r.list);
  EXPECT_EQ(std::string(back.followUp.c_str()), "narrowed");
}

TEST(ListInfoFile, IncompleteOrForeignTextIsNoInfo) {
  const char* texts[] = {
      "",
      "slot=1\nwidth=4\nmotorola=0\nfileLength=10\nlistDevice=1\nlistInode=2\n",  // no listBytes
      "slot=1\nwidth=four\nmotorola=0\nfileLength=10\nlistDevice=1\nlistInode=2\nlistBytes=3\n",
      "\x01\x02\x03 binary",
      "slot=1\nkind=complex\nwidth=4\nmotorola=0\nfileLength=10\nlistDevice=1\nlistInode=2\nlistBytes=3\n",
  };
  for (const char* text : texts) {
    ListInfoRecord r;
    EXPECT_FALSE(parseListInfo(text, r)) << text;
  }
  ListInfoRecord r;
  EXPECT_TRUE(parseListInfo("color=red\nslot=1\nwidth=4\nmotorola=0\nfileLength=10\nlistDevice=1\nlistInode=2\n"
                            "listBytes=3\n",
                            r))
      << "unknown keys are passed over";
  EXPECT_EQ(r.info.kind, ValueClass::integer) << "a list without a kind holds integers";
}

TEST(ListInfoFile, DescribesOnlyTheListItWasWrittenFor) {
  test::TempDir dir;
  const std::string list = dir.file("offsets.bnm"), info = dir.file("offsets.inf");
  test::writeFile(list, test::recordBytes({1, 2}));
  ListInfoRecord r;
  r.info = ListInfo{3, 2, false, 77};
  ASSERT_TRUE(identityOfPath(list.c_str(), r.list));
  XStr why;
  ASSERT_TRUE(writeListInfo(info.c_str(), r, why)) << why.c_str();
  EXPECT_EQ(listInfoFor(info.c_str(), list.c_str()).fileLength, 77);
  // Renamed, the list keeps its info; rewritten or replaced, it loses it.
  std::filesystem::rename(list, dir.file("moved.bnm"));
  EXPECT_EQ(listInfoFor(info.c_str(), dir.file("moved.bnm").c_str()).fileLength, 77);
  test::writeFile(dir.file("moved.bnm"), test::recordBytes({1, 2, 3}));
  EXPECT_EQ(listInfoFor(info.c_str(), dir.file("moved.bnm").c_str()).fileLength, -1);
  test::writeFile(list, test::recordBytes({1, 2}));
  EXPECT_EQ(listInfoFor(info.c_str(), list.c_str()).fileLength, -1);
  EXPECT_EQ(listInfoFor(dir.file("missing.inf").c_str(), list.c_str()).slot, 0);
}

}  // namespace
}  // namespace brenmarrow
