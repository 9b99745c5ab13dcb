// Start-up: the program directory, the settings keys, loading the language
// file or explaining why the program cannot run, and the farewell line.
#include "core/settings.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/support/ini_file.h"
#include "core/support/out_str.h"

namespace brenmarrow {

namespace {

XStr withTrailingSlash(const XStr& dir) {
  if (!dir.empty() && dir[dir.size() - 1] == '/') return dir;
  return dir + "/";
}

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

XStr programDirectory() {
  const char* override = std::getenv("BRENMARROW_DIR");
  if (override && *override) return withTrailingSlash(override);
  char path[4096];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  path[n] = 0;
  char* slash = nullptr;
  for (char* p = path; *p; ++p)
    if (*p == '/') slash = p;
  if (!slash) return "./";
  slash[1] = 0;
  return path;
}

ProgramPaths programPaths(const XStr& progDir) {
  ProgramPaths paths;
  paths.progDir = progDir;
  paths.settingsFile = progDir + "brenmarw.ini";
  paths.offsetList = progDir + "offsets.bnm";
  paths.previousOffsetList = progDir + "andoffs.bnm";
  paths.gameTable = progDir + "dudiza_d.ini";
  return paths;
}

bool loadLanguageOrExplain(const ProgramPaths& paths, const Settings& settings) {
  XStr path = paths.progDir + settings.lngFile;
  int missing = 0;
  if (lang.load(path) == 1) {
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
