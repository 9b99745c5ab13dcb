// Opens that fail, run through brenmarrow-batch as a player would type them:
// each says why, creates nothing, takes no slot, and the commands that then
// name the empty slot say so and leave both offset lists byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/batch_fixture.h"
#include "core/program_options.h"
#include "core/support/texts.h"

namespace brenmarrow {
namespace {

using test::readFile;
using test::textf;
using test::writeFile;

class BatchFailedOpenTest : public test::BatchTest {
 protected:
  // Runs the batch as a normal user: root may open any file, and an
  // unreadable save is what a player meets.
  std::string runAsPlayer(const std::string& args, const std::string& input, int expected = exitCommandFailed) {
    std::filesystem::permissions(dir.path, std::filesystem::perms::all);
    writeFile(dir.file("stdin.txt"), input);
    const std::string player = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    std::string command = "cd '" + dir.path + "' && BRENMARROW_DIR='" + dir.path + "' " + player + "'" +
                          BRENMARROW_BATCH_BIN + "' " + args + " < stdin.txt > stdout.txt 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << readFile(dir.file("stdout.txt"));
    return readFile(dir.file("stdout.txt"));
  }
  std::string lists() { return readFile(dir.file("offsets.bnm")) + "|" + readFile(dir.file("andoffs.bnm")); }
};

TEST_F(BatchFailedOpenTest, FailedOpensOfEveryCauseLeaveTheSlotEmptyAndTheListsAsTheyWere) {
  std::string save(64, '\x11');
  save[40] = 7;
  save[50] = 7;
  writeFile(dir.file("hero.sav"), save);
  ASSERT_EQ(chmod(dir.file("hero.sav").c_str(), 0666), 0);  // the player's own save
  writeFile(dir.file("locked.sav"), save);
  ASSERT_EQ(chmod(dir.file("locked.sav").c_str(), 0), 0);
  { std::ofstream touch(dir.file("huge.sav")); }
  ASSERT_EQ(truncate(dir.file("huge.sav").c_str(), 3000000000LL), 0);
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0666), 0);
  std::filesystem::create_directory(dir.file("folder"));

  runAsPlayer("hero.sav", "search 1 7\nsearch 1 7 and start=45\n", 0);
  const std::string before = lists();
  ASSERT_EQ(test::listRecords(dir.file("offsets.bnm")), (test::Offsets{50}));

  const struct {
    std::string name;
    std::string logged;
  } cases[] = {
      {"missing.sav", textf(txt::notOpened, XStr("missing.sav"), lngStr(txt::reasonMissing))},
      {"nowhere/x.sav", textf(txt::notOpened, XStr("nowhere/x.sav"), lngStr(txt::reasonMissing))},
      {"folder", textf(txt::notOpened, XStr("folder"), lngStr(txt::reasonFolder))},
      {"locked.sav", textf(txt::notOpened, XStr("locked.sav"), lngStr(txt::reasonNoAccess))},
      {"huge.sav", textf(txt::tooLargeToOpen, XStr("huge.sav"))},
      {"pipe", textf(txt::notOpened, XStr("pipe"), lngStr(txt::reasonNotRegular))},
      {"/dev/null", textf(txt::notOpened, XStr("/dev/null"), lngStr(txt::reasonNotRegular))},
  };
  const std::string empty = textf(txt::slotHoldsNoFile, 2, XStr("2"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = runAsPlayer(
        "hero.sav", "open " + c.name + " 2\nsearch 2 7\nsearch 2 7 and\ncompare 1 == 2\nput 2 40 9\nundo 2\n");
    EXPECT_NE(out.find(c.logged + "\n"), std::string::npos) << out;
    // Each of the five commands on slot 2 says it is empty, and nothing more.
    size_t saidEmpty = 0;
    for (size_t at = out.find(empty); at != std::string::npos; at = out.find(empty, at + 1)) ++saidEmpty;
    EXPECT_EQ(saidEmpty, 5u) << out;
    EXPECT_EQ(out.find(textf(txt::fileReport, 2, XStr("2"), XStr(c.name.c_str()), 0L)), std::string::npos) << out;
    EXPECT_EQ(lists(), before);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing.sav")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
  EXPECT_EQ(readFile(dir.file("hero.sav")), save);
}

}  // namespace
}  // namespace brenmarrow
