// The full-screen program: start-up in its fixed order (program directory,
// settings, language file, random seed, the application with its console,
// offset viewer and game viewer, the start-up visibility settings, one
// "open" per argument), the event loop, and the shutdown that restores the
// terminal before the farewell line.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/interpreter.h"
#include "core/settings.h"
#include "core/support/check.h"
#include "core/support/ini_file.h"
#include "ui/console.h"
#include "ui/console_input.h"
#include "ui/console_output.h"
#include "ui/desktop.h"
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

int runWindowed(int argc, char* argv[], const ProgramPaths& paths, const Settings& settings) {
  int status = 0;
  {
    TMainApp application{argv[0]};
    application.initTerminal();
    if (finalcut::FApplication::isQuit()) return 1;
    setTerminalRestore(restoreTerminalNow);
    application.buildScreen();
    auto* desktop = application.desktop();

    auto* console = new TConsole{desktop};
    FileWindowTable fileWindows{desktop, application};
    auto* offsetViewer =
        new TOffsetViewer{paths.offsetList, paths.previousOffsetList, application, fileWindows, desktop};
    Interpreter interpreter{application, offsetViewer->recorder(), settings};
    console->setInterpreter(&interpreter);
    auto* gameViewer = new TGameViewer{desktop, settings.confirmDel};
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

    for (int i = 1; i < argc; ++i) console->execute(XStr("open ") + argv[i]);

    // Ready for a command at once.
    if (console->input->isShown() && !console->input->isWindowHidden())
      WindowList::bringToFront(console->input);
    else
      windowList().focusAfterHide(nullptr);

    status = application.exec();
    application.restoreTerminalSize();
    delete console;
    setTerminalRestore(nullptr);
  }  // the application restores the terminal here
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  const ProgramPaths paths = programPaths(programDirectory());
  const IniFile ini{paths.settingsFile};
  const Settings settings = readSettings(ini);
  if (!loadLanguageOrExplain(paths, settings)) {
    printFarewell();
    return 1;
  }
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  if (!onTerminal()) {
    std::fputs("brenmarrow: the full-screen program needs a terminal for its input and output\n", stderr);
    printFarewell();
    return 1;
  }
  useUtf8Locale();
  const int status = runWindowed(argc, argv, paths, settings);
  printFarewell();
  return status;
}
