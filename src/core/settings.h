// Start-up: the program directory, the settings file and the language file.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class IniFile;

struct Settings {
  XStr lngFile = "english.lng";
  bool lameSigns = true;
  bool confirmPut = true;
  bool confirmDel = true;
  // Copy a save into the backups folder of the state folder before the
  // first put into each version of it (and before a restore, always).
  bool backup = true;
  // The disk space the backup copies may take in all: beyond it the oldest
  // copies go, never a save's first original. BackupSpace = 1G, 500M, 0...
  int64_t backupSpace = int64_t{1} << 30;
  // The memory the decompressed copies of compressed saves may take in all;
  // 0: the smaller of 2 GiB and half the memory available. MemoryLimit = 1G...
  int64_t memoryLimit = 0;
  bool startUpOffsetViewer = true;
  bool startUpGameViewer = true;
  bool startUpConsoleInput = true;
  bool startUpConsoleOutput = true;
  // Files up to this many MiB get a snapshot at every pass (what narrowing
  // needs to follow moved data); larger ones none.
  int32_t snapshotLimitMiB = 256;
};

// Reads the settings keys from the part of the file before its first section.
Settings readSettings(const IniFile& ini);

struct ProgramFolders;

// Every file the program keeps.
struct ProgramPaths {
  XStr progDir;  // the settings folder; ends in '/'
  XStr languageFallbackDir;  // where the language file is looked up second; empty for nowhere
  XStr settingsFile;
  XStr offsetList;
  XStr previousOffsetList;
  XStr gameTable;
};

// Settings and game table in the settings folder, the lists in theirs.
ProgramPaths programPaths(const ProgramFolders& folders);

// The line that thanks the user at exit.
void printFarewell();

}  // namespace brenmarrow
