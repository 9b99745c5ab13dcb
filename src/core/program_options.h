// The command line of both programs: options first, then the files to open.
// `--` ends the options, so that a file whose name starts with '-' can still
// be named; an unknown option is refused, never taken for a file name.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace brenmarrow {

enum class ProgramKind { FullScreen, Batch };

// Exit statuses of both programs (besides 0, 3 for a failed internal check
// or exhausted memory, and 128 + N after signal N).
// Standard output could not be written (help, version, the batch log), or
// the full-screen program has no terminal.
constexpr int exitCannotRun = 1;
// A refused command line.
constexpr int exitWrongOption = 2;
// brenmarrow-batch: a command was refused or failed, or a put was declined
// or not written.
constexpr int exitCommandFailed = 4;

struct ProgramOptions {
  enum class Action { Run, Help, Version, Paths, Refuse };
  Action action = Action::Run;
  bool answerYes = false;          // brenmarrow-batch -y
  std::vector<std::string> files;  // in command-line order
  std::string refused;             // the option that was not understood
};

ProgramOptions parseProgramOptions(ProgramKind kind, int argc, const char* const* argv);

const char* programName(ProgramKind kind);

// What the program does for an action other than Run: the help text or the
// version on out, or the refusal with a hint on err. Touches no file; the
// result is the exit status.
int answerOptions(ProgramKind kind, const ProgramOptions& options, std::FILE* out, std::FILE* err);

// Flushes out; when it or an earlier write to it failed, says so on err
// ("NAME: write error: REASON") and returns false.
bool outputWritten(ProgramKind kind, std::FILE* out, std::FILE* err);

}  // namespace brenmarrow
