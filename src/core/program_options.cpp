// Reading the command line and answering --help, --version and wrong options.
#include "core/program_options.h"

#include <cerrno>
#include <cstring>

#include "core/program_folders.h"
#include "core/program_info.h"
#include "core/program_usage.h"

namespace brenmarrow {

namespace {

bool is(const char* arg, const char* a, const char* b = nullptr) {
  return std::strcmp(arg, a) == 0 || (b && std::strcmp(arg, b) == 0);
}

// "-" alone names a file: neither program reads save files from a pipe.
bool looksLikeOption(const char* arg) { return arg[0] == '-' && arg[1] != 0; }

}  // namespace

const char* programName(ProgramKind kind) { return kind == ProgramKind::Batch ? "brenmarrow-batch" : "brenmarrow"; }

ProgramOptions parseProgramOptions(ProgramKind kind, int argc, const char* const* argv) {
  ProgramOptions o;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (optionsEnded || !looksLikeOption(arg)) {
      o.files.emplace_back(arg);
    } else if (is(arg, "--")) {
      optionsEnded = true;
    } else if (is(arg, "-h", "--help")) {
      o.action = ProgramOptions::Action::Help;
      return o;
    } else if (is(arg, "--version")) {
      o.action = ProgramOptions::Action::Version;
      return o;
    } else if (is(arg, "--paths")) {
      o.action = ProgramOptions::Action::Paths;
      return o;
    } else if (kind == ProgramKind::Batch && is(arg, "-y", "--yes")) {
      o.answerYes = true;
    } else {
      o.action = ProgramOptions::Action::Refuse;
      o.refused = arg;
      return o;
    }
  }
  return o;
}

int answerOptions(ProgramKind kind, const ProgramOptions& options, std::FILE* out, std::FILE* err) {
  const char* name = programName(kind);
  switch (options.action) {
    case ProgramOptions::Action::Help:
      printUsage(kind, out);
      return outputWritten(kind, out, err) ? 0 : exitCannotRun;
    case ProgramOptions::Action::Paths:
      printPaths(programFolders(), out);
      return outputWritten(kind, out, err) ? 0 : exitCannotRun;
    case ProgramOptions::Action::Version:
      // The GNU form: the name and the bare version first, so that tools
      // such as help2man read them, then copyright and licence.
      std::fprintf(out, "%s %s\n%s\n%s\n", name, programVersion, programCopyright, programLicence);
      return outputWritten(kind, out, err) ? 0 : exitCannotRun;
    case ProgramOptions::Action::Refuse:
      std::fprintf(err,
                   "%s: unknown option '%s'\n"
                   "Try '%s --help'; to open a file named '%s', write '%s -- %s'.\n",
                   name, options.refused.c_str(), name, options.refused.c_str(), name, options.refused.c_str());
      std::fflush(err);
      return exitWrongOption;
    case ProgramOptions::Action::Run:
      break;
  }
  return 0;
}

bool outputWritten(ProgramKind kind, std::FILE* out, std::FILE* err) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  const int error = errno;
  if (flushed && !std::ferror(out)) return true;
  // A write that failed before the flush left its error in the stream
  // only; errno may be gone by now.
  std::fprintf(err, "%s: write error: %s\n", programName(kind), error != 0 ? std::strerror(error) : "output failed");
  std::fflush(err);
  return false;
}

}  // namespace brenmarrow
