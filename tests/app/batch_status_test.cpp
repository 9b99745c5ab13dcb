// The exit status of brenmarrow-batch tells a script whether every command
// of its input did its work, and whether the log reached standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app/batch_fixture.h"
#include "core/program_options.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::BatchResult;
using test::BatchTest;
using test::readFile;
using test::writeFile;

using BatchStatusTest = BatchTest;

TEST_F(BatchStatusTest, ARefusedFailedOrDeclinedCommandEndsTheRunWithItsOwnStatus) {
  const struct {
    const char* args;
    const char* input;
    int status;
  } cases[] = {
      {"a.sav", "print 5\nsearch 1 0x34\nsearch ?\n", 0},
      {"-y a.sav", "put 1 1 0x35\nsearch 1 0x35\nsearch 1 0x35 and\nback\n", 0},
      {"a.sav", "frobnicate\n", exitCommandFailed},                  // unknown command
      {"a.sav", "search 7 1\n", exitCommandFailed},                  // no file in the slot
      {"a.sav", "search 1 1 step=0\n", exitCommandFailed},           // a bad option
      {"a.sav", "search 1\n", exitCommandFailed},                    // no value
      {"a.sav", "compare 1 ~ 1\n", exitCommandFailed},               // no such operator
      {"a.sav", "print\n", exitCommandFailed},
      {"a.sav", "show nothing\n", exitCommandFailed},
      {"a.sav", "put 1 1 0x35\n", exitCommandFailed},                // declined: answered No
      {"-y a.sav", "put 1 99 0x35\n", exitCommandFailed},            // beyond the end
      {"-y a.sav", "put 1 zz 0x35\n", exitCommandFailed},            // not an offset
      {"-y a.sav", "undo 1\n", exitCommandFailed},                   // nothing to undo
      {"a.sav", "back\n", exitCommandFailed},                        // no previous list
      {"no/such/folder/b.sav", "print 5\n", exitCommandFailed},      // the open failed
      {"a.sav", "frobnicate\nprint 7\nexit\nprint 8\n", exitCommandFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.args << " | " << c.input);
    writeFile(dir.file("a.sav"), "abcd");
    std::remove(dir.file("offsets.bnm").c_str());
    std::remove(dir.file("andoffs.bnm").c_str());
    BatchResult r = run(c.args, c.input);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(test::farewell), std::string::npos) << "the run went on to its end";
  }
  // The commands after a refused one still ran, up to exit.
  BatchResult r = run("a.sav", "frobnicate\nprint 7\nexit\nprint 8\n");
  EXPECT_NE(r.out.find("long: 7"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("long: 8"), std::string::npos) << r.out;
}

TEST_F(BatchStatusTest, ALogThatCannotBeWrittenEndsTheRunWithAMessage) {
  writeFile(dir.file("a.sav"), "abcd");
  writeFile(dir.file("stdin.txt"), "put 1 1 0x35\nprint 5\n");
  const std::string command = "cd '" + dir.path + "' && BRENMARROW_DIR='" + dir.path + "' '" + BRENMARROW_BATCH_BIN +
                              "' -y a.sav < stdin.txt > /dev/full 2> stderr.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), exitCannotRun);
  EXPECT_EQ(readFile(dir.file("stderr.txt")), "brenmarrow-batch: write error: No space left on device\n");
  // The log of the opening failed before any typed line ran.
  EXPECT_EQ(readFile(dir.file("a.sav")), "abcd");
}

}  // namespace
}  // namespace brenmarrow
