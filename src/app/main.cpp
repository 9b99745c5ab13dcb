// The full-screen program: start-up in its fixed order (options, program
// folders, settings, language file, random seed, the application with its
// console, offset viewer and game viewer, the start-up visibility
// settings, one "open" per file argument), the event loop, and the shutdown
// that restores the terminal before the farewell line. SIGINT, SIGTERM and
// SIGHUP, and a terminal that goes away, end the event loop the same way.
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/engine/open_command.h"
#include "core/interpreter.h"
#include "core/program_folders.h"
#include "core/program_options.h"
#include "core/settings.h"
#include "core/stop_signals.h"
#include "core/support/check.h"
#include "core/support/ini_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/console.h"
#include "ui/console_input.h"
#include "ui/console_output.h"
#include "ui/desktop.h"
#include "ui/file_window.h"
#include "ui/file_windows.h"
#include "ui/game_viewer.h"
#include "ui/main_app.h"
#include "ui/offset_viewer.h"
#include "ui/screen_handover.h"
#include "ui/window_list.h"

#include <final/final.h>

namespace {

using namespace brenmarrow;

// FINAL CUT turns every non-ASCII character into nothing (and frames into
// VT100 line drawing) unless the locale's character set is UTF-8.
void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
  }
}

// A failed consistency check or exhausted memory ends the program at once,
// without FINAL CUT's teardown: give the terminal back first so that the
// message is readable.
void restoreTerminalNow() { leaveFullScreen(); }

bool onTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

int runWindowed(char* programName, const std::vector<std::string>& files, const ProgramPaths& paths,
                const Settings& settings, const XStr& folderFailure) {
  int status = 0;
  {
    TMainApp application{programName};
    application.initTerminal();
    if (finalcut::FApplication::isQuit()) return 1;
    // The toolkit's own handlers abort; a stop ends the event loop instead.
    reinstallStopSignals();
    setTerminalRestore(restoreTerminalNow);
    application.buildScreen();
    auto* desktop = application.desktop();

    auto* console = new TConsole{desktop};
    FileWindowTable fileWindows{desktop, application.frontend()};
    auto* offsetViewer =
        new TOffsetViewer{paths.offsetList, paths.previousOffsetList, application.frontend(), fileWindows, desktop};
    Interpreter interpreter{application.frontend(), offsetViewer->recorder(), settings};
    console->setInterpreter(&interpreter);
    auto* gameViewer = new TGameViewer{desktop, application, settings.confirmDel};
    gameViewer->focusedOffset = [offsetViewer] { return offsetViewer->focusedOffset(); };
    application.attach(console, &fileWindows, offsetViewer, gameViewer);
    gameViewer->load(paths.gameTable);  // after attach: a table that cannot be read is logged

    // A window the start-up settings hide is never shown (showing and
    // hiding it could flash it on the screen); it stays on the desktop and
    // its menu entry or command shows it.
    if (settings.startUpConsoleOutput) console->output->show();
    if (settings.startUpConsoleInput) console->input->show();
    if (settings.startUpOffsetViewer) offsetViewer->show();
    if (settings.startUpGameViewer) gameViewer->show();

    if (!folderFailure.empty()) application.frontend().log(folderFailure);
    for (const std::string& file : files) console->execute(openLineFor(file.c_str()));

    // Ready for a command at once; without the input line the keyboard goes
    // to the file last opened, else to a window that takes keys (nothing can
    // be typed into the console output, which gets it only when alone).
    if (console->input->isShown() && !console->input->isWindowHidden())
      WindowList::bringToFront(console->input);
    else if (TFileWindow* lastOpened = fileWindows.currentWindow())
      lastOpened->activate();
    else
      windowList().focusAfterHide(console->output);
    if (!windowList().current()) windowList().focusAfterHide(nullptr);  // the output alone is shown

    status = application.exec();
    application.restoreTerminalSize();
    delete console;
    setTerminalRestore(nullptr);
  }  // the application restores the terminal here
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  const ProgramOptions options = parseProgramOptions(ProgramKind::FullScreen, argc, argv);
  if (options.action != ProgramOptions::Action::Run)
    return answerOptions(ProgramKind::FullScreen, options, stdout, stderr);
  const ProgramFolders folders = programFolders();
  const ProgramPaths paths = programPaths(folders);
  const IniFile ini{paths.settingsFile};
  const Settings settings = readSettings(ini);
  if (!loadLanguageOrExplain(paths, settings)) {
    printFarewell();
    return 1;
  }
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Before the toolkit replaces the handlers, so that a signal ignored at
  // start stays ignored. Interrupted calls return early: a stop must also
  // end the wait for a program started with "web" or "mail".
  installStopSignals({SIGINT, SIGTERM, SIGHUP}, false);

  if (!onTerminal()) {
    const XStr refusal = XStr::format(lngStr(txt::needsTerminal), XStr(programName(ProgramKind::FullScreen)));
    std::fprintf(stderr, "%s\n", refusal.c_str());
    printFarewell();
    return 1;
  }
  XStr folderFailure, failedFolder;
  int error = 0;
  if (!createProgramFolders(folders, failedFolder, error))
    folderFailure = XStr::format(lngStr(txt::cannotCreateFolder), failedFolder, XStr(std::strerror(error)));
  useUtf8Locale();
  const int status = runWindowed(argv[0], options.files, paths, settings, folderFailure);
  if (const int signal = stopSignal())
    std::printf("%s\n", XStr::format(lngStr(txt::endedBySignal), signalName(signal)).c_str());
  printFarewell();
  return status;
}
