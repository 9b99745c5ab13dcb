// Start-up: the program's files, the settings keys, loading the language
// file or explaining why the program cannot run, and the farewell line.
#include "core/settings.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/program_folders.h"
#include "core/support/ini_file.h"
#include "core/support/out_str.h"

namespace brenmarrow {

namespace {

bool flag(const IniFile& ini, const char* key) { return ini.getBool(key, 1) != 0; }

// The first text number that the loaded table does not provide, or 0. The
// loader appends one empty entry after the file's last one, which the file
// itself does not provide.
int firstMissingText() {
  int provided = lang.count() - 1;
  for (int no = 1; no <= highestLanguageText; ++no)
    if (no >= provided) return no;
  return 0;
}

void waitForKeyWithoutEcho() {
  if (!isatty(STDIN_FILENO)) return;
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char key;
  ssize_t got = ::read(STDIN_FILENO, &key, 1);
  (void)got;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace

Settings readSettings(const IniFile& ini) {
  Settings s;
  XStr lngFile = ini.get("LngFile");
  if (!lngFile.empty()) s.lngFile = lngFile;
  s.lameSigns = flag(ini, "LameSigns");
  s.confirmPut = flag(ini, "ConfirmPut");
  s.confirmDel = flag(ini, "ConfirmDel");
  s.backup = flag(ini, "Backup");
  s.startUpOffsetViewer = flag(ini, "StartUpOffsetViewer");
  s.startUpGameViewer = flag(ini, "StartUpGameViewer");
  s.startUpConsoleInput = flag(ini, "StartUpConsoleInput");
  s.startUpConsoleOutput = flag(ini, "StartUpConsoleOutput");
  return s;
}

ProgramPaths programPaths(const ProgramFolders& folders) {
  ProgramPaths paths;
  paths.progDir = folders.settings;
  paths.languageFallbackDir = folders.installedData;
  paths.settingsFile = folders.settings + "brenmarw.ini";
  paths.offsetList = folders.lists + "offsets.bnm";
  paths.previousOffsetList = folders.lists + "andoffs.bnm";
  paths.gameTable = folders.settings + "dudiza_d.ini";
  return paths;
}

bool loadLanguageOrExplain(const ProgramPaths& paths, const Settings& settings) {
  XStr path = paths.progDir + settings.lngFile;
  int loaded = lang.load(path);
  if (loaded != 1 && !paths.languageFallbackDir.empty()) {
    path = paths.languageFallbackDir + settings.lngFile;
    loaded = lang.load(path);
  }
  int missing = 0;
  if (loaded == 1) {
    missing = firstMissingText();
    if (missing == 0) return true;
  }
  if (missing != 0) std::printf("The language file has no text number %d.\n", missing);
  std::printf("sorry. no language file \"%s\"\ncan`t run... press a key...", path.c_str());
  std::fflush(stdout);
  waitForKeyWithoutEcho();
  std::printf("\n");
  std::fflush(stdout);
  return false;
}

void printFarewell() {
  std::printf("Thank you for using Brenmarrow.\n");
  std::fflush(stdout);
}

}  // namespace brenmarrow
