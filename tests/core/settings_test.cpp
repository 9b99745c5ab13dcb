// Start-up: settings keys, program paths and the language file check.
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/program_folders.h"
#include "core/support/ini_file.h"
#include "core/support/out_str.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

// Every file of the program in the one folder dir.
ProgramPaths pathsIn(const std::string& dir) {
  ProgramFolders folders;
  folders.settings = folders.lists = (dir + "/").c_str();
  return programPaths(folders);
}

TEST(ReadSettingsTest, DefaultsAndKeysBeforeTheFirstSection) {
  test::TempDir dir;
  std::ofstream(dir.file("brenmarw.ini")) << "lngfile = french.lng\nLameSigns = no\nConfirmPut=0\n"
                                             "StartUpGameViewer = false\n[Later]\nConfirmDel = no\n";
  IniFile ini(dir.file("brenmarw.ini").c_str());
  Settings s = readSettings(ini);
  EXPECT_STREQ(s.lngFile.c_str(), "french.lng");
  EXPECT_FALSE(s.lameSigns);
  EXPECT_FALSE(s.confirmPut);
  EXPECT_TRUE(s.confirmDel);
  EXPECT_TRUE(s.startUpOffsetViewer);
  EXPECT_FALSE(s.startUpGameViewer);
  EXPECT_TRUE(s.startUpConsoleInput);
  EXPECT_TRUE(s.startUpConsoleOutput);

  IniFile missing(dir.file("none.ini").c_str());
  Settings d = readSettings(missing);
  EXPECT_STREQ(d.lngFile.c_str(), "english.lng");
  EXPECT_TRUE(d.lameSigns && d.confirmPut && d.confirmDel);
}

TEST(LoadLanguageTest, RefusesMissingAndIncompleteFiles) {
  test::TempDir dir;
  {
    std::ofstream full(dir.file("full.lng"));
    full << "heading\n";
    for (int no = 1; no <= highestLanguageText; ++no) full << "text " << no << "\n";
    std::ofstream shortFile(dir.file("short.lng"));
    shortFile << "heading\n";
    for (int no = 1; no < 57; ++no) shortFile << "text " << no << "\n";
  }
  ProgramPaths paths = pathsIn(dir.path);
  const struct {
    const char* file;
    bool ok;
    std::string output;
  } cases[] = {
      {"full.lng", true, ""},
      {"short.lng", false,
       "The language file has no text number 57.\nsorry. no language file \"" + dir.path +
           "/short.lng\"\ncan`t run... press a key...\n"},
      {"none.lng", false, "sorry. no language file \"" + dir.path + "/none.lng\"\ncan`t run... press a key...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Settings s;
    s.lngFile = c.file;
    testing::internal::CaptureStdout();
    bool ok = loadLanguageOrExplain(paths, s);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(output, c.output);
    if (ok) {
      EXPECT_STREQ(lngText(highestLanguageText), "text 329");
    }
  }
  lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng");  // for the tests that follow
}

TEST(LoadLanguageTest, AnInstalledCopyFallsBackToItsDataFolder) {
  test::TempDir settings, data;
  {
    std::ofstream full(data.file("english.lng"));
    full << "heading\n";
    for (int no = 1; no <= highestLanguageText; ++no) full << "installed " << no << "\n";
  }
  ProgramPaths paths = pathsIn(settings.path);
  paths.languageFallbackDir = (data.path + "/").c_str();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(loadLanguageOrExplain(paths, Settings()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_STREQ(lngText(1), "installed 1");

  // The user's own copy comes first.
  {
    std::ofstream own(settings.file("english.lng"));
    own << "heading\n";
    for (int no = 1; no <= highestLanguageText; ++no) own << "own " << no << "\n";
  }
  EXPECT_TRUE(loadLanguageOrExplain(paths, Settings()));
  EXPECT_STREQ(lngText(1), "own 1");

  // Neither: the message names the last place looked at.
  paths.languageFallbackDir = (settings.path + "/none/").c_str();
  std::remove(settings.file("english.lng").c_str());
  testing::internal::CaptureStdout();
  EXPECT_FALSE(loadLanguageOrExplain(paths, Settings()));
  EXPECT_NE(testing::internal::GetCapturedStdout().find(settings.path + "/none/english.lng"), std::string::npos);
  lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng");
}

}  // namespace
}  // namespace brenmarrow
