// Start-up: the program's files, the settings keys and the farewell line.
#include "core/settings.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/program_folders.h"
#include "core/support/ini_file.h"

namespace brenmarrow {

namespace {

// Any nonzero result of getBool counts as on.
bool flag(const IniFile& ini, const char* key) { return ini.getBool(key, 1) != 0; }

// A size such as 1G, 512M, 64K or 1000000 (bytes); fallback for anything
// else.
int64_t sizeSetting(const XStr& text, int64_t fallback) {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  const unsigned long long number = std::strtoull(s, &end, 10);
  // Refuses text with no digits and a number too large for strtoull (ERANGE). It also refuses a
  // leading minus, which strtoull would otherwise turn into a huge positive number.
  if (end == s || errno != 0 || *s == '-') return fallback;
  static const struct {
    char letter;
    int shift;
  } units[] = {{'\0', 0}, {'k', 10}, {'K', 10}, {'m', 20}, {'M', 20}, {'g', 30}, {'G', 30}, {'t', 40}, {'T', 40}};
  // The unit must be the single character after the digits. "512M" matches M with shift 20, giving
  // 536870912, while "64KB" matches nothing and gets the fallback. The '\0' entry takes a plain
  // number.
  for (const auto& u : units) {
    if (*end != u.letter || (u.letter != '\0' && end[1] != '\0')) continue;
    // A number whose shift would pass INT64_MAX gives the fallback instead of wrapping, e.g.
    // 9000000000G.
    if (number > (static_cast<unsigned long long>(INT64_MAX) >> u.shift)) return fallback;
    return static_cast<int64_t>(number << u.shift);
  }
  return fallback;
}

}  // namespace

// A key that is empty or unreadable as a size leaves the default from Settings.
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
  XStr limit = ini.get("SnapshotLimit");
  // An empty or negative value keeps the default of 256.
  if (!limit.empty() && limit.asLong() >= 0) s.snapshotLimitMiB = limit.asLong();
  return s;
}

// The folders are joined directly to the file names, so each one must end in '/'.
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

void printFarewell() {
  std::printf("Thank you for using Brenmarrow.\n");
  // Flushed at once, so the line does not stay in the stdio buffer.
  std::fflush(stdout);
}

}  // namespace brenmarrow
