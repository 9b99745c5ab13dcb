// The info file beside an offset list: its text round trip, and that it is
// taken only for the list it describes.
#include "core/list_info_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

// Every field survives listInfoText then parseListInfo. This includes a file length beyond 32
// bits, the floating kind, and value bytes from 0x00 to 0xff.
TEST(ListInfoFile, TextRoundTrip) {
  ListInfoRecord r;
  r.info = ListInfo{9, 8, true, 5000000000, ValueClass::floating};
  r.list = ListIdentity{12, 34, 56};
  r.followUp = "narrowed";
  r.info.value = {0x00, 0x01, 0x7f, 0x80, 0xab, 0xcd, 0xef, 0xff};
  ListInfoRecord back;
  ASSERT_TRUE(parseListInfo(listInfoText(r), back));
  EXPECT_EQ(back.info.slot, 9);
  EXPECT_EQ(back.info.width, 8);
  EXPECT_TRUE(back.info.motorola);
  EXPECT_EQ(back.info.fileLength, 5000000000);
  EXPECT_EQ(back.info.kind, ValueClass::floating);
  EXPECT_EQ(back.list, r.list);
  EXPECT_EQ(std::string(back.followUp.c_str()), "narrowed");
  EXPECT_EQ(back.info.value, r.info.value);
}

// The list's width is 2, so a value line must hold exactly four hex digits, in either case. A
// missing value line leaves an empty value. A value of another length, a non-hex digit or an empty
// value rejects the whole record.
TEST(ListInfoFile, TheValueIsWidthBytesOfHexOrAbsent) {
  const std::string fields = "slot=1\nwidth=2\nmotorola=0\nfileLength=10\nlistDevice=1\nlistInode=2\nlistBytes=3\n";
  const struct {
    const char* value;  // the value line, or null for none
    bool taken;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {nullptr, true, {}},           // written before the value was kept
      {"value=fe06", true, {0xfe, 0x06}},
      {"value=FE06", true, {0xfe, 0x06}},
      {"value=fe", false, {}},        // not the list's width
      {"value=fe0612", false, {}},
      {"value=fg06", false, {}},
      {"value=", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "none");
    ListInfoRecord r;
    const std::string text = fields + (c.value ? std::string(c.value) + "\n" : "");
    EXPECT_EQ(parseListInfo(text.c_str(), r), c.taken);
    if (c.taken) EXPECT_EQ(r.info.value, c.bytes);
  }
}

// A missing listBytes, a width that is not a number, binary text and an unknown kind each reject
// the record. Unknown keys such as color are skipped. A record without a kind holds integers.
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

// listInfoFor returns the stored record only while the list at the path matches the identity
// recorded when the info was written. Otherwise fileLength is -1, and with no info file slot is 0.
// A rename keeps the match. Rewriting the moved list with three records breaks it, and so does a
// new file written under the old name.
TEST(ListInfoFile, DescribesOnlyTheListItWasWrittenFor) {
  test::TempDir dir;
  const std::string list = dir.file("offsets.bnm"), info = dir.file("offsets.inf");
  test::writeFile(list, test::recordBytes({1, 2}));
  ListInfoRecord r;
  // Slot 3, width 2, low byte first, file length 77.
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
