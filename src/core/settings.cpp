// Start-up: the program's files, the settings keys and the farewell line.
#include "core/settings.h"

#include <cstdio>
#include <cstdlib>

#include "core/program_folders.h"
#include "core/support/ini_file.h"

namespace brenmarrow {

namespace {

XStr withTrailingSlash(const XStr& dir) {
  if (!dir.empty() && dir[dir.size() - 1] == '/') return dir;
  return dir + "/";
}

bool flag(const IniFile& ini, const char* key) { return ini.getBool(key, 1) != 0; }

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
  XStr limit = ini.get("SnapshotLimit");
  if (!limit.empty() && limit.asLong() >= 0) s.snapshotLimitMiB = limit.asLong();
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

void printFarewell() {
  std::printf("Thank you for using Brenmarrow.\n");
  std::fflush(stdout);
}

}  // namespace brenmarrow
