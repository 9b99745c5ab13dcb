// Start-up: the program's files, the settings keys, loading the language
// file or explaining why the program cannot run, and the farewell line.
#include "core/settings.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/program_folders.h"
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

// A size such as 1G, 512M, 64K or 1000000 (bytes); fallback for anything
// else.
int64_t sizeSetting(const XStr& text, int64_t fallback) {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  const unsigned long long number = std::strtoull(s, &end, 10);
  if (end == s || errno != 0 || *s == '-') return fallback;
  static const struct {
    char letter;
    int shift;
  } units[] = {{'\0', 0}, {'k', 10}, {'K', 10}, {'m', 20}, {'M', 20}, {'g', 30}, {'G', 30}, {'t', 40}, {'T', 40}};
  for (const auto& u : units) {
    if (*end != u.letter || (u.letter != '\0' && end[1] != '\0')) continue;
    if (number > (static_cast<unsigned long long>(INT64_MAX) >> u.shift)) return fallback;
    return static_cast<int64_t>(number << u.shift);
  }
  return fallback;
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
  s.backupSpace = sizeSetting(ini.get("BackupSpace"), s.backupSpace);
  s.memoryLimit = sizeSetting(ini.get("MemoryLimit"), s.memoryLimit);
  s.startUpOffsetViewer = flag(ini, "StartUpOffsetViewer");
  s.startUpGameViewer = flag(ini, "StartUpGameViewer");
  s.startUpConsoleInput = flag(ini, "StartUpConsoleInput");
  s.startUpConsoleOutput = flag(ini, "StartUpConsoleOutput");
  return s;
}

XStr programDirectory() {
  const char* override = std::getenv("BRENMARROW_DIR");
  if (override && *override) return withTrailingSlash(override);
  return executableFolder();
}

ProgramPaths programPaths(const XStr& progDir) {
  ProgramFolders folders;
  folders.settings = folders.lists = progDir;
  return programPaths(folders);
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
