// The --help text.
#include "core/program_usage.h"

namespace brenmarrow {

namespace {

const char* const batchSynopsis =
    "Usage: brenmarrow-batch [-y] [--] [FILE...]\n"
    "       brenmarrow-batch --help | --version\n"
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
    "  --           end of the options: every later argument is a FILE, even\n"
    "               one that starts with '-'\n";

const char* const fullScreenSynopsis =
    "Usage: brenmarrow [--] [FILE...]\n"
    "       brenmarrow --help | --version\n"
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
    "  --           end of the options: every later argument is a FILE, even\n"
    "               one that starts with '-'\n";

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

void printFiles(const ProgramFolders& f, std::FILE* out) {
  std::fprintf(out, "\nFiles (folders now in use: %s):\n", whyTheseFolders(f.choice));
  std::fprintf(out, "  %sbrenmarw.ini\n      settings, read at start (optional)\n", f.settings.c_str());
  std::fprintf(out, "  %sdudiza_d.ini\n      the game table, read at start and written when it is edited\n",
               f.settings.c_str());
  if (f.installedData.empty())
    std::fprintf(out, "  %senglish.lng\n      the language file (setting LngFile), read at start\n", f.settings.c_str());
  else
    std::fprintf(out,
                 "  %senglish.lng, else %senglish.lng\n"
                 "      the language file (setting LngFile), read at start\n",
                 f.settings.c_str(), f.installedData.c_str());
  std::fprintf(out, "  %soffsets.bnm\n      the offset list of the last search or comparison, replaced by each pass\n",
               f.lists.c_str());
  std::fprintf(out, "  %sandoffs.bnm\n      the previous list, which a narrowing (\"and\") pass narrows against\n",
               f.lists.c_str());
  std::fputs("  FILE\n      read, and written in place by put\n", out);
  if (f.choice == FolderChoice::PerUser) std::fputs("  The per-user folders are created on first use.\n", out);
}

const char* const environment =
    "\n"
    "Environment:\n"
    "  BRENMARROW_DIR   one folder for all of the files above\n"
    "  XDG_CONFIG_HOME  base of the per-user settings folder (default ~/.config)\n"
    "  XDG_STATE_HOME   base of the per-user offset-list folder (default ~/.local/state)\n"
    "  HOME             where those defaults lie\n";

const char* const batchStatuses =
    "\n"
    "Exit status:\n"
    "  0      the input ended, or the exit command\n"
    "  1      the language file cannot be loaded\n"
    "  2      a wrong option\n"
    "  3      a failed internal check, or memory exhausted\n"
    "  130    stopped by Ctrl-C (SIGINT)\n"
    "  128+N  ended by signal N: 129 SIGHUP, 143 SIGTERM\n"
    "  A stopped search or comparison keeps both offset lists as they were.\n";

const char* const fullScreenStatuses =
    "\n"
    "Exit status:\n"
    "  0      the user quit (Alt-X, exit)\n"
    "  1      the language file cannot be loaded, or no terminal\n"
    "  2      a wrong option\n"
    "  3      a failed internal check, or memory exhausted\n"
    "  128+N  ended by signal N: 129 SIGHUP (also when the terminal goes away),\n"
    "         130 SIGINT, 143 SIGTERM\n"
    "  A stopped search or comparison keeps both offset lists as they were.\n";

}  // namespace

void printUsage(ProgramKind kind, const ProgramFolders& folders, std::FILE* out) {
  const bool batch = kind == ProgramKind::Batch;
  std::fputs(batch ? batchSynopsis : fullScreenSynopsis, out);
  printFiles(folders, out);
  std::fputs(environment, out);
  if (!batch) std::fputs("  TERM             the terminal type\n", out);
  std::fputs(batch ? batchStatuses : fullScreenStatuses, out);
  std::fputs("\nMore in the manual: man brenmarrow\n", out);
}

}  // namespace brenmarrow
