// The copy of the installed sample game table into the user's settings folder.
#include "core/sample_game_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/interpreter_fixture.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// Two temporary folders stand for the install and the user's home. The sample lives at
// data/share/dudiza_d.ini and the user's table at home/config/dudiza_d.ini. Each test starts with
// the PerUser choice, a sample installed and no table yet.
class SampleGameTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    fs::create_directories(data.file("share"));
    fs::create_directories(home.file("config"));
    writeFile(sample(), "[Sample game]\nGold = 36\n");
    folders.choice = FolderChoice::PerUser;
    // Folders are given with a trailing "/", while the file paths built here join the name to the
    // folder themselves.
    folders.settings = (home.file("config") + "/").c_str();
    folders.lists = folders.settings;
    folders.installedData = (data.file("share") + "/").c_str();
  }
  std::string sample() const { return data.file("share/dudiza_d.ini"); }
  std::string table() const { return home.file("config/dudiza_d.ini"); }
  // The result is the line to show: an empty XStr means nothing was copied, a filled one names
  // either the copy made or the failure.
  XStr copy() { return copySampleGameTable(folders, table().c_str()); }

  test::TempDir data, home;
  ProgramFolders folders;
};

TEST_F(SampleGameTableTest, AUserWithoutATableGetsACopyOfTheSample) {
  EXPECT_EQ(copy(), XStr::format(lngStr(txt::sampleTableCopied), XStr(sample().c_str()), XStr(table().c_str())));
  EXPECT_EQ(readFile(table()), readFile(sample()));
  // The table now exists, so nothing is copied over it.
  EXPECT_EQ(copy(), XStr()) << "the second start finds the copy";
}

TEST_F(SampleGameTableTest, NothingIsCopiedOverATableOrOutsideThePerUserFolders) {
  writeFile(table(), "[Own game]\n");
  EXPECT_EQ(copy(), XStr());
  EXPECT_EQ(readFile(table()), "[Own game]\n");

  fs::remove(table());
  // With the table gone, the Named and BesideProgram choices still copy nothing; only PerUser gets
  // the sample.
  for (FolderChoice choice : {FolderChoice::Named, FolderChoice::BesideProgram}) {
    folders.choice = choice;
    EXPECT_EQ(copy(), XStr());
    EXPECT_FALSE(fs::exists(table()));
  }
  folders.choice = FolderChoice::PerUser;
  fs::remove(sample());
  EXPECT_EQ(copy(), XStr()) << "no sample installed";
  EXPECT_FALSE(fs::exists(table()));
}

TEST_F(SampleGameTableTest, ACopyThatFailsSaysWhyAndLeavesNothing) {
  // The settings folder does not exist and is never made. The copy fails, and the message must
  // start with the 34-character prefix "Cannot copy the sample game table " and carry the system's
  // reason. The folder is not created as a side effect.
  folders.settings = (home.file("missing") + "/").c_str();
  const std::string target = home.file("missing/dudiza_d.ini");
  const XStr line = copySampleGameTable(folders, target.c_str());
  EXPECT_EQ(line.substr(0, 34), XStr("Cannot copy the sample game table ")) << line.c_str();
  EXPECT_NE(std::string(line.c_str()).find("No such file or directory"), std::string::npos) << line.c_str();
  EXPECT_FALSE(fs::exists(home.file("missing")));
}

}  // namespace
}  // namespace brenmarrow
