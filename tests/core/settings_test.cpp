// Start-up: settings keys and program paths.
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
  // settings and lists share the one folder, given with a trailing "/"; every other folder keeps
  // its default.
  ProgramFolders folders;
  folders.settings = folders.lists = (dir + "/").c_str();
  return programPaths(folders);
}

// Only keys before the first section are read, so ConfirmDel under [Later] keeps its default true.
// "no", "0" and "false" all read as false. Key names match in any case, as "lngfile" and
// "LameSigns" show.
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

  // A missing file gives the defaults: english.lng and all three confirmations on.
  IniFile missing(dir.file("none.ini").c_str());
  Settings d = readSettings(missing);
  EXPECT_STREQ(d.lngFile.c_str(), "english.lng");
  EXPECT_TRUE(d.lameSigns && d.confirmPut && d.confirmDel);
}

// The letters G, M and k multiply by 2^30, 2^20 and 2^10, so "500M" gives 500 << 20 = 524288000. A
// negative number, "1GB" or a word leaves the default.
TEST(ReadSettingsTest, SizesTakeAUnitLetterAndAnythingElseKeepsTheDefault) {
  const struct {
    const char* text;
    int64_t bytes;  // -1: not a size, the default stays
  } cases[] = {
      {"2G", int64_t{2} << 30}, {"500M", int64_t{500} << 20}, {"64k", 64 << 10}, {"12345", 12345},
      {"0", 0},                 {"-5", -1},                   {"1GB", -1},        {"lots", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test::TempDir dir;
    std::ofstream(dir.file("brenmarw.ini")) << "BackupSpace = " << c.text << "\nMemoryLimit = " << c.text << "\n";
    IniFile ini(dir.file("brenmarw.ini").c_str());
    Settings s = readSettings(ini);
    // The same text is tried for both keys. Where the case marks no size, the value must equal a
    // default-built Settings.
    EXPECT_EQ(s.backupSpace, c.bytes < 0 ? Settings().backupSpace : c.bytes);
    EXPECT_EQ(s.memoryLimit, c.bytes < 0 ? Settings().memoryLimit : c.bytes);
  }
}

}  // namespace
}  // namespace brenmarrow
