// The choice of the program's folders and the making of the per-user ones.
#include "core/program_folders.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

// Builds the environment of an installed program: its folder is not writable and its data lies in
// a shared folder. Each case below starts from this and changes only the fields it tests.
FolderEnvironment installedFor(const std::string& home) {
  FolderEnvironment env;
  env.programDir = "/usr/local/bin/";
  env.programDirWritable = false;
  env.home = home;
  env.installedData = "/usr/local/share/brenmarrow/";
  return env;
}

// Each row pairs an environment with the choice and the three folders expected from it.
// installedData is expected empty for Named and BesideProgram, so only the per-user choice points
// at the installed data.
TEST(ProgramFoldersTest, ChoosesByTheRulesInOrder) {
  struct Case {
    const char* name;
    FolderEnvironment env;
    FolderChoice choice;
    const char* settings;
    const char* lists;
    const char* installedData;
  };
  FolderEnvironment named = installedFor("/home/u");
  named.named = "/tmp/bm";
  FolderEnvironment buildTree = installedFor("/home/u");
  buildTree.programDir = "/src/build/";
  buildTree.programDirWritable = true;
  // Root can write to an installed program folder, but programDirInstalled still leads to per-user
  // folders rather than writing beside the program.
  FolderEnvironment rootOnInstalled = installedFor("/root");
  rootOnInstalled.programDirWritable = true;
  rootOnInstalled.programDirInstalled = true;
  // Both absolute XDG values are used, and a trailing slash does not double: "/cfg" and "/st/"
  // both become "<value>/brenmarrow/".
  FolderEnvironment xdg = installedFor("/home/u");
  xdg.configHome = "/cfg";
  xdg.stateHome = "/st/";
  // Relative XDG values fall back to the folders under home, as if they were unset.
  FolderEnvironment relativeXdg = installedFor("/home/u");
  relativeXdg.configHome = "cfg";
  relativeXdg.stateHome = "st";

  const Case cases[] = {
      {"BRENMARROW_DIR holds everything", named, FolderChoice::Named, "/tmp/bm/", "/tmp/bm/", ""},
      {"a writable program folder", buildTree, FolderChoice::BesideProgram, "/src/build/", "/src/build/", ""},
      {"installed, not writable", installedFor("/home/u"), FolderChoice::PerUser, "/home/u/.config/brenmarrow/",
       "/home/u/.local/state/brenmarrow/", "/usr/local/share/brenmarrow/"},
      {"installed, writable for root", rootOnInstalled, FolderChoice::PerUser, "/root/.config/brenmarrow/",
       "/root/.local/state/brenmarrow/", "/usr/local/share/brenmarrow/"},
      {"XDG variables", xdg, FolderChoice::PerUser, "/cfg/brenmarrow/", "/st/brenmarrow/",
       "/usr/local/share/brenmarrow/"},
      {"relative XDG variables are ignored", relativeXdg, FolderChoice::PerUser, "/home/u/.config/brenmarrow/",
       "/home/u/.local/state/brenmarrow/", "/usr/local/share/brenmarrow/"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE puts the case name on any failure inside this iteration, so the failing row can
    // be told apart.
    SCOPED_TRACE(c.name);
    const ProgramFolders f = chooseFolders(c.env);
    EXPECT_EQ(f.choice, c.choice);
    EXPECT_STREQ(f.settings.c_str(), c.settings);
    EXPECT_STREQ(f.lists.c_str(), c.lists);
    EXPECT_STREQ(f.installedData.c_str(), c.installedData);
  }
}

TEST(ProgramFoldersTest, PathsFollowTheFolders) {
  const ProgramFolders f = chooseFolders(installedFor("/home/u"));
  // File paths are folder plus fixed file name. Settings and the game table go in the settings
  // folder, both offset lists go in the lists folder, and language files fall back to the
  // installed data.
  const ProgramPaths p = programPaths(f);
  EXPECT_STREQ(p.settingsFile.c_str(), "/home/u/.config/brenmarrow/brenmarw.ini");
  EXPECT_STREQ(p.gameTable.c_str(), "/home/u/.config/brenmarrow/dudiza_d.ini");
  EXPECT_STREQ(p.offsetList.c_str(), "/home/u/.local/state/brenmarrow/offsets.bnm");
  EXPECT_STREQ(p.previousOffsetList.c_str(), "/home/u/.local/state/brenmarrow/andoffs.bnm");
  EXPECT_STREQ(p.languageFallbackDir.c_str(), "/usr/local/share/brenmarrow/");
}

TEST(ProgramFoldersTest, CreatesThePerUserFoldersPrivateAndOnlyThose) {
  test::TempDir home;
  ProgramFolders f = chooseFolders(installedFor(home.path));
  XStr failed;
  int error = 0;
  ASSERT_TRUE(createProgramFolders(f, failed, error)) << failed.c_str() << ": " << error;
  // ".local" is checked as well as the two leaf folders, so a parent that createProgramFolders has
  // to make is also mode 0700.
  for (const char* folder : {".config/brenmarrow", ".local/state/brenmarrow", ".local"}) {
    struct stat st;
    ASSERT_EQ(stat(home.file(folder).c_str(), &st), 0) << folder;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
  // Folders that already exist count as success, so creation can run on every start.
  EXPECT_TRUE(createProgramFolders(f, failed, error)) << "a second run finds them made";

  // A file where a folder belongs is reported, not replaced.
  test::TempDir blocked;
  // ".config" is a real folder and ".config/brenmarrow" is a regular file, so only the last step
  // fails.
  std::filesystem::create_directory(blocked.file(".config"));
  { std::FILE* file = std::fopen(blocked.file(".config/brenmarrow").c_str(), "w"); std::fclose(file); }
  f = chooseFolders(installedFor(blocked.path));
  EXPECT_FALSE(createProgramFolders(f, failed, error));
  // The failing folder is reported with its trailing slash, as chooseFolders writes it, and error
  // holds a nonzero error number.
  EXPECT_STREQ(failed.c_str(), (blocked.path + "/.config/brenmarrow/").c_str());
  EXPECT_NE(error, 0);

  // The other choices make nothing.
  FolderEnvironment named = installedFor(home.path);
  // BRENMARROW_DIR names a folder that does not exist. Creation still reports success and makes
  // nothing, so that folder must exist already.
  named.named = home.file("absent");
  EXPECT_TRUE(createProgramFolders(chooseFolders(named), failed, error));
  EXPECT_FALSE(std::filesystem::exists(home.file("absent")));
}

}  // namespace
}  // namespace brenmarrow
