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
};

// Reads the nine keys from the part of the file before its first section.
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

// Loads progDir + settings.lngFile into the language table, or else
// languageFallbackDir + settings.lngFile. On failure it
// prints the missing-language-file message (naming the last path tried) on standard output, waits for one
// key (only when standard input is a terminal) and returns false. A file
// that lacks some of the numbered texts is refused the same way.
bool loadLanguageOrExplain(const ProgramPaths& paths, const Settings& settings);

// The line that thanks the user at exit.
void printFarewell();

}  // namespace brenmarrow
