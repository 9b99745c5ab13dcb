// Where the program keeps its files. One folder named by BRENMARROW_DIR
// holds everything; otherwise the executable's own folder does when it is
// writable (a build tree, a portable copy); otherwise, for an installed
// program, the per-user folders of the XDG base directory rules: settings
// and game table in $XDG_CONFIG_HOME/brenmarrow/, offset lists in
// $XDG_STATE_HOME/brenmarrow/, and the language file from the settings
// folder or else from the installed data folder.
#pragma once

#include <string>

#include "core/support/xstr.h"

namespace brenmarrow {

enum class FolderChoice {
  Named,          // BRENMARROW_DIR
  BesideProgram,  // the executable's folder
  PerUser,        // the XDG folders of the user
};

struct ProgramFolders {
  FolderChoice choice = FolderChoice::BesideProgram;
  XStr settings;       // settings, game table, the language file; ends in '/'
  XStr lists;          // offset lists and what guards them; ends in '/'
  XStr installedData;  // where the language file is looked up second; empty but for PerUser
};

// What the choice depends on, gathered from the environment and the file
// system, so that the rule itself can be tested on made-up cases.
struct FolderEnvironment {
  std::string named;             // BRENMARROW_DIR, empty when unset
  std::string programDir;        // the executable's folder, ending in '/'
  bool programDirWritable = false;
  bool programDirInstalled = false;  // it is the installed bin folder
  std::string configHome;        // XDG_CONFIG_HOME as set
  std::string stateHome;         // XDG_STATE_HOME as set
  std::string home;              // HOME, or the user's home from the user table
  std::string installedData;     // PREFIX/share/brenmarrow/
};

FolderEnvironment currentFolderEnvironment();
ProgramFolders chooseFolders(const FolderEnvironment& env);
// chooseFolders(currentFolderEnvironment()): nothing is created.
ProgramFolders programFolders();
// The folder of the offset lists of this run, ending in '/'.
XStr listsFolder();

// Creates the per-user folders that do not exist yet (with their parents,
// private to the user). False when one cannot be made; failedFolder and
// error then say which and why. Other choices need nothing created.
bool createProgramFolders(const ProgramFolders& folders, XStr& failedFolder, int& error);

// The folder of the running executable, ending in '/'.
XStr executableFolder();

// The folders the program was built to be installed in, ending in '/'.
const char* installedDataFolder();
const char* installedProgramFolder();

}  // namespace brenmarrow
