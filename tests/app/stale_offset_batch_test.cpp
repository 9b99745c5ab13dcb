// A put at an offset of a list whose file changed since the list was made,
// through brenmarrow-batch: the question and the log say what changed, and
// a run with -y writes there only with force.
#include <cstdint>
#include <string>

#include "app/batch_fixture.h"
#include "support/file_bytes.h"

namespace brenmarrow::test {
namespace {

// A save of length bytes holding value at offset 24 in width bytes, low
// byte first unless highByteFirst.
std::string saveWith(uint64_t value, int width, bool highByteFirst = false, size_t length = 64) {
  std::string save(length, '\0');
  for (int i = 0; i < width; ++i)
    save[24 + (highByteFirst ? width - 1 - i : i)] = static_cast<char>(value >> (8 * i));
  return save;
}

class StaleOffsetBatchTest : public BatchTest {
 protected:
  bool logged(const BatchResult& r, const std::string& line) { return r.out.find(line + "\n") != std::string::npos; }

  // Makes the list with search on the save listed, then puts the save now
  // in its place, as a game's re-save would.
  void listThenResave(const std::string& search, const std::string& listed, const std::string& now) {
    writeFile(dir.file("a.sav"), listed);
    BatchResult made = run("-y a.sav", search + "\n");
    ASSERT_EQ(made.status, 0) << made.out;
    writeFile(dir.file("a.sav"), now);
  }

  std::string valueLine(long was, long now) {
    return textf(txt::staleOffsetValue, 24L, XStr(std::to_string(was).c_str()), XStr(std::to_string(now).c_str()));
  }
};

TEST_F(StaleOffsetBatchTest, AChangedValueIsShownAtTheListsWidthAndByteOrder) {
  const struct {
    const char* search;
    std::string listed, now;
    long was, is;
  } cases[] = {
      {"search 1 1790", saveWith(1790, 2), saveWith(10, 2), 1790, 10},
      {"search 1 1790 motorola", saveWith(1790, 2, true), saveWith(10, 2, true), 1790, 10},
      {"search 1 123456", saveWith(123456, 4), saveWith(66036, 4), 123456, 66036},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    listThenResave(c.search, c.listed, c.now);
    // Without -y the batch answers no: the question ends with the warning.
    BatchResult asked = run("a.sav", "put 1 24 500\n");
    EXPECT_TRUE(logged(asked, valueLine(c.was, c.is) + "\n" + text(txt::batchAnswersNo))) << asked.out;
    EXPECT_EQ(readFile(dir.file("a.sav")), c.now);
  }
}

TEST_F(StaleOffsetBatchTest, WithoutAQuestionOnlyForceWrites) {
  const struct {
    const char* why;
    std::string now;
    std::string warning;
  } cases[] = {
      {"value changed", saveWith(10, 2), valueLine(1790, 10)},
      {"length changed", saveWith(1790, 2, false, 80), textf(txt::staleFileLength, 64L, 80L)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    listThenResave("search 1 1790", saveWith(1790, 2), c.now);
    BatchResult refused = run("-y a.sav", "put 1 24 500\n");
    EXPECT_TRUE(logged(refused, c.warning)) << refused.out;
    EXPECT_TRUE(logged(refused, text(txt::staleOffsetRefused))) << refused.out;
    EXPECT_EQ(readFile(dir.file("a.sav")), c.now);

    BatchResult forced = run("-y a.sav", "put 1 24 500 force\n");
    EXPECT_TRUE(logged(forced, c.warning)) << forced.out;
    EXPECT_FALSE(logged(forced, text(txt::staleOffsetRefused))) << forced.out;
    std::string written = c.now;
    written[24] = static_cast<char>(500 & 0xff);
    written[25] = static_cast<char>(500 >> 8);
    EXPECT_EQ(readFile(dir.file("a.sav")), written) << forced.out;
  }
}

TEST_F(StaleOffsetBatchTest, AnUnchangedOffsetOrAnOldInfoFileWritesUnasked) {
  listThenResave("search 1 1790", saveWith(1790, 2), saveWith(1790, 2));
  BatchResult same = run("-y a.sav", "put 1 24 500\n");
  EXPECT_EQ(readFile(dir.file("a.sav")), saveWith(500, 2)) << same.out;

  // An info file written before the value was kept: only the length counts.
  listThenResave("search 1 1790", saveWith(1790, 2), saveWith(10, 2));
  std::string info = readFile(dir.file("offsets.inf"));
  const size_t at = info.find("value=");
  ASSERT_NE(at, std::string::npos) << info;
  info.erase(at, info.find('\n', at) + 1 - at);
  writeFile(dir.file("offsets.inf"), info);
  BatchResult old = run("-y a.sav", "put 1 24 500\n");
  EXPECT_FALSE(logged(old, text(txt::staleOffsetRefused))) << old.out;
  EXPECT_EQ(readFile(dir.file("a.sav")), saveWith(500, 2)) << old.out;
}

}  // namespace
}  // namespace brenmarrow::test
