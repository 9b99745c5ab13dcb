// brenmarrow-batch [-y] [--] [FILE...]: the program's core without a screen.
// Opens each FILE into the next slot, then runs every line of standard
// input as a typed console line; the log goes to standard output. SIGINT,
// SIGTERM and SIGHUP stop a running pass (the lists stay as before it) and
// end the program with 128 + the signal's number. A run in which a command
// was refused or failed, or a put was declined or not written, ends with
// exitCommandFailed; a log that cannot be written ends the run at once.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/engine/open_command.h"
#include "core/headless_frontend.h"
#include "core/input_lines.h"
#include "core/interpreter.h"
#include "core/language_loader.h"
#include "core/offset_recorder.h"
#include "core/program_folders.h"
#include "core/program_options.h"
#include "core/sample_game_table.h"
#include "core/settings.h"
#include "core/stop_signals.h"
#include "core/support/ini_file.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

using namespace brenmarrow;

namespace {

// A NUL byte would cut the line where the rest of the program reads it:
// such a line is shown whole (the NUL as \x00) and refused.
bool refusedForNul(const std::string& line, Frontend& frontend) {
  if (line.find('\0') == std::string::npos) return false;
  std::string shown;
  for (char c : line) shown += c == '\0' ? std::string("\\x00") : std::string(1, c);
  frontend.log(lngStr(txt::typedPrefix) + XStr(shown.c_str()));
  frontend.log(lngStr(txt::lineHoldsNul));
  return true;
}
// The log reached standard output so far; else the reason is on standard
// error and nothing more is run.
bool logWritten() { return outputWritten(ProgramKind::Batch, stdout, stderr); }

int runBatch(const ProgramOptions& options) {
  const ProgramFolders folders = programFolders();
  const ProgramPaths paths = programPaths(folders);
  IniFile ini(paths.settingsFile);
  Settings settings = readSettings(ini);
  const std::vector<XStr> languageNotes = loadLanguage(languageFolders(paths), settings.lngFile);
  // Interrupted file and lock calls go on; only the wait for input ends early.
  installStopSignals({SIGINT, SIGTERM, SIGHUP}, true);

  HeadlessFrontend frontend(stdout, options.answerYes);
  for (const XStr& note : languageNotes) frontend.log(note);
  XStr failedFolder;
  int error = 0;
  if (!createProgramFolders(folders, failedFolder, error))
    frontend.log(XStr::format(lngStr(txt::cannotCreateFolder), failedFolder, XStr(std::strerror(error))));
  else if (const XStr copied = copySampleGameTable(folders, paths.gameTable); !copied.empty())
    frontend.log(copied);
  OffsetRecorder offsets(paths.offsetList, paths.previousOffsetList, frontend);
  Interpreter interpreter(frontend, offsets, settings);

  CommandOutcome worst = CommandOutcome::Done;
  auto run = [&worst](CommandOutcome outcome) {
    if (outcome > worst) worst = outcome;
  };
  for (const std::string& file : options.files) run(interpreter.execute(openLineFor(file.c_str())));
  if (!logWritten()) return exitCannotRun;

  InputLines input(STDIN_FILENO);
  std::string line;
  while (!frontend.quitRequested() && stopSignal() == 0 && input.next(line)) {
    if (refusedForNul(line, frontend))
      run(CommandOutcome::Refused);
    else
      run(interpreter.executeTyped(line.c_str()));
    if (!logWritten()) return exitCannotRun;
  }
  if (const int signal = stopSignal()) {
    frontend.log(XStr::format(lngStr(txt::endedBySignal), signalName(signal)));
    std::fflush(stdout);
    return 128 + signal;
  }
  return worst == CommandOutcome::Done ? 0 : exitCommandFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const ProgramOptions options = parseProgramOptions(ProgramKind::Batch, argc, argv);
  if (options.action != ProgramOptions::Action::Run) return answerOptions(ProgramKind::Batch, options, stdout, stderr);
  const int status = runBatch(options);
  if (status == exitCannotRun && std::ferror(stdout)) return status;  // said on standard error
  printFarewell();
  if (!logWritten()) return exitCannotRun;
  return status;
}
