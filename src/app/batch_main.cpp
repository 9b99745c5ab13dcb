// brenmarrow-batch [-y] [FILE...]: the program's core without a screen.
// Opens each FILE into the next slot, then runs every line of standard
// input as a typed console line; the log goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/headless_frontend.h"
#include "core/engine/open_command.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "core/support/ini_file.h"

using namespace brenmarrow;

namespace {

int runBatch(int argc, char** argv) {
  int firstFile = 1;
  bool answerYes = false;
  if (argc > 1 && std::strcmp(argv[1], "-y") == 0) {
    answerYes = true;
    firstFile = 2;
  }

  ProgramPaths paths = programPaths(programDirectory());
  IniFile ini(paths.settingsFile);
  Settings settings = readSettings(ini);
  if (!loadLanguageOrExplain(paths, settings)) return 1;

  HeadlessFrontend frontend(stdout, answerYes);
  OffsetRecorder offsets(paths.offsetList, paths.previousOffsetList, frontend);
  Interpreter interpreter(frontend, offsets, settings);

  for (int i = firstFile; i < argc; ++i) interpreter.execute(openLineFor(argv[i]));

  char* line = nullptr;
  size_t capacity = 0;
  ssize_t length;
  while (!frontend.quitRequested() && (length = getline(&line, &capacity, stdin)) >= 0) {
    if (length > 0 && line[length - 1] == '\n') line[length - 1] = 0;
    interpreter.executeTyped(line);
    std::fflush(stdout);
  }
  std::free(line);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = runBatch(argc, argv);
  printFarewell();
  return status;
}
