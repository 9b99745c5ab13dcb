// The --help and --paths texts.
#include "core/program_usage.h"

namespace brenmarrow {

namespace {

// Opens the batch help. Only this text lists -y, the one option parseProgramOptions accepts for
// the batch kind alone. printUsage follows it with the Files, Environment and exit-status blocks.
const char* const batchSynopsis =
    "Usage: brenmarrow-batch [-y] [--] [FILE...]\n"
    "  or:  brenmarrow-batch --help | --version | --paths\n"
    "\n"
    "Runs Brenmarrow's console commands without a screen. Each FILE is opened\n"
    "into the next file slot (1, 2, ...); then every line of standard input is\n"
    "run as a typed command, and the log is printed on standard output.\n"
    "\n"
    "Arguments:\n"
    "  FILE         a save file to open; a missing one is created empty\n"
    "  -y, --yes    answer Yes to every question (a put writes without asking);\n"
    "               without it every question is answered No\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "  --paths      print the folders in use (see Folders below) and exit\n"
    "  --           end of the options: every later argument is a FILE, even\n"
    "               one that starts with '-'\n";

// Lists no -y, because parseProgramOptions refuses -y for the full-screen kind as an unknown
// option.
const char* const fullScreenSynopsis =
    "Usage: brenmarrow [--] [FILE...]\n"
    "  or:  brenmarrow --help | --version | --paths\n"
    "\n"
    "Finds and changes values in the save files of games, full-screen in a\n"
    "terminal. Each FILE is opened into the next file slot (1, 2, ...) and shown\n"
    "as a hex dump; every action is a console command (see brenmarrow(1)).\n"
    "It needs a terminal on its standard input and output.\n"
    "\n"
    "Arguments:\n"
    "  FILE         a save file to open; a missing one is created empty\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "  --paths      print the folders in use (see Folders below) and exit\n"
    "  --           end of the options: every later argument is a FILE, even\n"
    "               one that starts with '-'\n";

// Gives the reason on the first line of --paths, one text for each FolderChoice. The final return
// "" is reached only by a value outside the enum, such as a cast integer.
const char* whyTheseFolders(FolderChoice choice) {
  switch (choice) {
    case FolderChoice::Named:
      return "the folder named by BRENMARROW_DIR";
    case FolderChoice::BesideProgram:
      return "the program's own folder, which is writable";
    case FolderChoice::PerUser:
      return "per-user folders, as the program's folder is installed or not writable";
  }
  return "";
}

// The files by their folders' rule, never by this machine's folders: the
// help text is the same for every user and every build (help2man turns it
// into the manual page); --paths names the folders in use.
void printFiles(std::FILE* out) {
  // The only value filled in is installedDataFolder(), which is fixed when the program is built.
  // CONFIG, STATE and DATA stay as words, so the text is the same on every machine.
  std::fprintf(out,
               "\n"
               "Files:\n"
               "  CONFIG/brenmarw.ini\n      settings, read at start (optional)\n"
               "  CONFIG/dudiza_d.ini\n      the game table, read at start and written when it is edited\n"
               "  CONFIG/english.lng, else DATA/english.lng\n"
               "      the language file (setting LngFile), read at start\n"
               "  STATE/offsets.bnm\n      the offset list of the last search or comparison, replaced by each pass\n"
               "  STATE/andoffs.bnm\n      the previous list, which a narrowing (\"and\") pass narrows against\n"
               "  FILE\n      read, and written in place by put\n"
               "\n"
               "Folders (--paths prints the ones in use):\n"
               "  CONFIG and STATE are $BRENMARROW_DIR when it is set; else the program's own\n"
               "  folder when it is writable (a build tree, a portable copy); else\n"
               "  CONFIG is $XDG_CONFIG_HOME/brenmarrow (default ~/.config/brenmarrow) and\n"
               "  STATE is $XDG_STATE_HOME/brenmarrow (default ~/.local/state/brenmarrow),\n"
               "  both made on first use.\n"
               "  DATA is %s, with the installed language file and\n"
               "  a sample game table.\n",
               installedDataFolder());
}

// Ends without a closing blank line, because printUsage adds the TERM line directly after it for
// the full-screen program.
const char* const environment =
    "\n"
    "Environment:\n"
    "  BRENMARROW_DIR   one folder for all of the files above\n"
    "  XDG_CONFIG_HOME  base of the per-user settings folder (default ~/.config)\n"
    "  XDG_STATE_HOME   base of the per-user offset-list folder (default ~/.local/state)\n"
    "  HOME             where those defaults lie\n";

// Matches the constants in program_options.h: exitCannotRun is 1, exitWrongOption is 2 and
// exitCommandFailed is 4. A signal gives 128 plus its number, so SIGINT (2) gives 130.
const char* const batchStatuses =
    "\n"
    "Exit status:\n"
    "  0      the input ended, or the exit command, and every command did its work\n"
    "  1      standard output cannot be written (the log, or the text of\n"
    "         --help, --version, --paths)\n"
    "  2      a wrong option\n"
    "  3      a failed internal check, or memory exhausted\n"
    "  4      a command was refused or failed, or a put was declined (answered\n"
    "         No) or could not be written; the other commands ran\n"
    "  130    stopped by Ctrl-C (SIGINT)\n"
    "  128+N  ended by signal N: 129 SIGHUP, 143 SIGTERM\n"
    "  A stopped search or comparison keeps both offset lists as they were.\n";

// Has no status 4, since exitCommandFailed belongs to brenmarrow-batch only. It also names
// TERM=dumb among the terminals that lead to status 1.
const char* const fullScreenStatuses =
    "\n"
    "Exit status:\n"
    "  0      the user quit (Alt-X, exit)\n"
    "  1      no terminal, or one it cannot draw on (TERM=dumb: use\n"
    "         brenmarrow-batch); or the text of --help, --version, --paths\n"
    "         cannot be written\n"
    "  2      a wrong option\n"
    "  3      a failed internal check, or memory exhausted\n"
    "  128+N  ended by signal N: 129 SIGHUP (also when the terminal goes away),\n"
    "         130 SIGINT, 143 SIGTERM\n"
    "  A stopped search or comparison keeps both offset lists as they were.\n";

}  // namespace

// Writes the blocks in a fixed order: synopsis, Files, Environment, TERM for the full-screen
// program only, exit statuses, then the pointer to the manual. It checks no write; answerOptions
// then calls outputWritten, which reports any error and turns it into status 1.
void printUsage(ProgramKind kind, std::FILE* out) {
  const bool batch = kind == ProgramKind::Batch;
  std::fputs(batch ? batchSynopsis : fullScreenSynopsis, out);
  printFiles(out);
  std::fputs(environment, out);
  if (!batch) std::fputs("  TERM             the terminal type\n", out);
  std::fputs(batch ? batchStatuses : fullScreenStatuses, out);
  std::fputs("\nMore in the manual: man brenmarrow\n", out);
}

// Prints the folders chooseFolders picked without creating them. DATA reads "(not used)" when
// installedData is empty, which chooseFolders leaves empty unless the choice is PerUser. STATE and
// DATA get padding spaces so that all three paths start in the same column.
void printPaths(const ProgramFolders& f, std::FILE* out) {
  std::fprintf(out, "Folders in use: %s.\n", whyTheseFolders(f.choice));
  std::fprintf(out, "CONFIG %s\n", f.settings.c_str());
  std::fprintf(out, "STATE  %s\n", f.lists.c_str());
  std::fprintf(out, "DATA   %s\n", f.installedData.empty() ? "(not used)" : f.installedData.c_str());
}

}  // namespace brenmarrow
