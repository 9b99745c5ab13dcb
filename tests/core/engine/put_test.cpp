// Put: the offset word, the bytes written, the question and the failures.
#include "core/engine/put.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/interpreter_fixture.h"

namespace brenmarrow {
namespace {

using Lines = std::vector<std::string>;

TEST(ReadOffsetWordTest, DecimalOrHexadecimalAfter0x) {
  const struct {
    const char* word;
    bool ok;
    int32_t offset;
    const char* why;
  } cases[] = {
      {"100", true, 100, ""},
      {"0x10", true, 16, ""},
      {"0XfF", true, 255, ""},
      {"0", true, 0, ""},
      {"2147483647", true, 2147483647, ""},
      {"0x7fffffff", true, 2147483647, ""},
      {"2147483648", false, 0, "Nothing written: the offset \"2147483648\" lies beyond 2147483647."},
      {"-5", false, 0, "Nothing written: the offset \"-5\" is negative."},
      {"0x", false, 0, "Nothing written: the offset \"0x\" is not a number (decimal, or hexadecimal after 0x)."},
      {"12abc", false, 0, "Nothing written: the offset \"12abc\" is not a number (decimal, or hexadecimal after 0x)."},
      {"+5", false, 0, "Nothing written: the offset \"+5\" is not a number (decimal, or hexadecimal after 0x)."},
      {"1f", false, 0, "Nothing written: the offset \"1f\" is not a number (decimal, or hexadecimal after 0x)."},
      {"", false, 0, "Nothing written: the offset \"\" is not a number (decimal, or hexadecimal after 0x)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    int32_t offset = -1;
    XStr why;
    EXPECT_EQ(readOffsetWord(c.word, offset, why), c.ok);
    EXPECT_STREQ(why.c_str(), c.why);
    if (c.ok) { EXPECT_EQ(offset, c.offset); }
  }
}

class PutCommandTest : public test::InterpreterFixture {
 protected:
  std::string save;
  void SetUp() override {
    InterpreterFixture::SetUp();
    save = openSave(1, std::string(8, '.'));
  }
};

TEST_F(PutCommandTest, WritesTheValueAtTheOffset) {
  const struct {
    const char* line;
    std::string after;
  } cases[] = {
      {"put 1 2 5", std::string("..\x05.....", 8)},
      {"put 1 2 1000", std::string("..\xe8\x03....", 8)},
      {"put 1 2 1000 motorola", std::string("..\x03\xe8....", 8)},
      {"put 1 2 5 dataSize=4", std::string("..\x05\x00\x00\x00..", 8)},
      {"PUT 1 2 1000 MOTOROLA DATASIZE=4", std::string("..\x00\x00\x03\xe8..", 8)},
      {"put 1 2 \"ABC\"", "..abc..."},
      {"put 1 0x4 \"\\x41\"", "....A..."},
      {"put 1 7 0x4142", std::string(7, '.') + "BA"},
      {"put 1 10 1", std::string(8, '.') + std::string("\0\0\x01", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    test::writeFile(save, std::string(8, '.'));
    frontend.files[1].reset(new HexFile(save.c_str()));
    frontend.redrawn.clear();
    run(c.line);
    EXPECT_EQ(test::readFile(save), c.after);
    EXPECT_EQ(frontend.files[1]->fileLen, static_cast<int32_t>(c.after.size()));
    EXPECT_EQ(frontend.redrawn, std::vector<int>{1});
  }
}

TEST_F(PutCommandTest, TheFileIsReadAnewAfterAPut) {
  run("search 1 46");  // fills the chunk cache with the old bytes
  run("put 1 3 7");
  run("search 1 7");
  EXPECT_EQ(records(), std::vector<int32_t>{3});
}

TEST_F(PutCommandTest, NothingIsWrittenOnAFailure) {
  const struct {
    const char* line;
    std::string lastLine;
  } cases[] = {
      {"put 1 100 xyz", "Nothing written at offset 100: the data gives no bytes."},
      {"put 1 100", "Nothing written at offset 100: the data gives no bytes."},
      {"put 1 -1 5", "Nothing written: the offset \"-1\" is negative."},
      {"put 1 1x 5", "Nothing written: the offset \"1x\" is not a number (decimal, or hexadecimal after 0x)."},
      {"put 1 2147483647 5s", "Nothing written: 2 bytes at offset 2147483647 would reach beyond offset 2147483647."},
      {"put 1 0 5 step=0", "Bad step \"0\": the step must be a number other than 0."},
      {"put 1 0 5 dataSize=3", lngText(29)},
      {"put 0 0 5", "\"0\" is not a file number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    expectLastLine(c.line, c.lastLine);
    EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  }
  EXPECT_TRUE(frontend.questions.empty());
}

TEST_F(PutCommandTest, AsksFirstWhenTheSettingsSaySo) {
  frontend.answer = false;
  Lines lines = run("put 1 0 5");
  EXPECT_EQ(frontend.questions, Lines{lngText(55)});
  EXPECT_EQ(lines.back(), lngText(35));  // nothing logged after the answer
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));

  settings.confirmPut = false;
  run("put 1 0 5");
  EXPECT_EQ(frontend.questions.size(), 1u);
  EXPECT_EQ(test::readFile(save), "\x05.......");
}

TEST_F(PutCommandTest, AFailedWriteIsReported) {
  frontend.files[2].reset(new HexFile(dir.path.c_str()));  // a directory: not open for writing
  Lines lines = run("put 2 0 5");
  EXPECT_EQ(lines.back(), "Nothing written: the file of slot 2 is not open for writing.");
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  frontend.files[3].reset(new HexFile("/dev/full"));
  lines = run("put 3 0 5");
  EXPECT_EQ(lines.back(), "Writing 1 bytes at offset 0 into \"/dev/full\" failed: No space left on device.");
}

}  // namespace
}  // namespace brenmarrow
