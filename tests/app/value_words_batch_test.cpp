// Value words and options through brenmarrow-batch: a word that is not
// wholly a number, an unknown option or a number option out of its range
// ends the command before it writes anything or touches the lists.
#include <string>

#include "app/batch_fixture.h"
#include "core/interpreter.h"
#include "support/file_bytes.h"

namespace brenmarrow::test {
namespace {

class ValueWordsBatchTest : public BatchTest {};

TEST_F(ValueWordsBatchTest, RefusedWordsAndOptionsWriteNothingAndKeepTheList) {
  const std::string save("\x10\x00\x20\x00\x30\x00\x40\x00", 8);
  const struct {
    const char* line;
    std::string logged;
  } cases[] = {
      {"put 1 0 1e3", textf(txt::numberWordMalformed, XStr("1e3"), XStr("s, i, l"))},
      {"put 1 0 12abc", textf(txt::numberWordMalformed, XStr("12abc"), XStr("s, i, l"))},
      {"put 1 0 08", textf(txt::numberWordMalformed, XStr("08"), XStr("s, i, l"))},
      {"put 1 0 0x", textf(txt::numberWordMalformed, XStr("0x"), XStr("s, i, l"))},
      {"put 1 0 0x-1", textf(txt::numberWordMalformed, XStr("0x-1"), XStr("s, i, l"))},
      {"put 1 0 70000 motorolla", textf(txt::unknownOption, XStr("motorolla"),
                                        optionWordsText())},
      {"put 1 0 5 dataSzie=4", textf(txt::unknownOption, XStr("dataSzie=4"),
                                     optionWordsText())},
      {"put 1 0 5 dataSize=4x", textf(txt::dataSizeChoicesHint, XStr("1, 2, 4"))},
      {"search 1 32 drift=99999999999 and",
       textf(txt::optionOutOfRange, XStr("drift"), XStr("99999999999"), 0L, 2147483647L)},
      {"search 1 32 start=-1", textf(txt::optionOutOfRange, XStr("start"), XStr("-1"), 0L, 2147483647L)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    writeFile(dir.file("a.sav"), save);
    run("-y a.sav", "search 1 16\n");
    ASSERT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0}));
    BatchResult r = run("-y a.sav", std::string(c.line) + "\n");
    EXPECT_NE(r.out.find(c.logged + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(readFile(dir.file("a.sav")), save);
    EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0}));
  }
}

}  // namespace
}  // namespace brenmarrow::test
