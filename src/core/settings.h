// Start-up: the program directory, the settings file and the language file.
#pragma once

#include "core/support/xstr.h"

namespace brenmarrow {

class IniFile;

struct Settings {
  XStr lngFile = "english.lng";
  bool lameSigns = true;
  bool confirmPut = true;
  bool confirmDel = true;
  // Copy a save to NAME.bak before the first put into it in a run.
  bool backup = true;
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

// The directory of the running executable, or BRENMARROW_DIR when set;
// always ending in '/'.
XStr programDirectory();
// Every file in the one folder progDir.
ProgramPaths programPaths(const XStr& progDir);
// Settings and game table in the settings folder, the lists in theirs.
ProgramPaths programPaths(const ProgramFolders& folders);

// The line that thanks the user at exit.
void printFarewell();

}  // namespace brenmarrow
