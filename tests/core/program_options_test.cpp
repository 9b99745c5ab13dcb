// The command line of both programs: options, "--", files, refusals.
#include "core/program_options.h"

#include "core/program_folders.h"
#include "core/program_usage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brenmarrow {
namespace {

using Action = ProgramOptions::Action;

// One command-line case: the program kind, the arguments after argv[0], and the action, yes-flag,
// file list and refused argument expected from them.
struct OptionCase {
  ProgramKind kind;
  std::vector<const char*> args;  // after the program name
  Action action;
  bool answerYes;
  std::vector<std::string> files;
  std::string refused;
};

// Puts a program name in front because parseProgramOptions takes a full argc/argv, with argv[0]
// not counted as a file.
ProgramOptions parse(const OptionCase& c) {
  std::vector<const char*> argv = {"prog"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  return parseProgramOptions(c.kind, static_cast<int>(argv.size()), argv.data());
}

TEST(ProgramOptionsTest, ReadsOptionsFilesAndTheEndOfOptions) {
  const ProgramKind batch = ProgramKind::Batch, full = ProgramKind::FullScreen;
  // The rows show that options may come after files and that "--yess" is refused rather than
  // matched to "--yes". On the full-screen program "-y" is refused. After "--" every argument is a
  // file, even "--" itself, and "-" alone is a file.
  const OptionCase cases[] = {
      {batch, {}, Action::Run, false, {}, ""},
      {batch, {"a.sav", "b.sav"}, Action::Run, false, {"a.sav", "b.sav"}, ""},
      {batch, {"-y", "a.sav"}, Action::Run, true, {"a.sav"}, ""},
      {batch, {"a.sav", "--yes"}, Action::Run, true, {"a.sav"}, ""},
      {batch, {"--help"}, Action::Help, false, {}, ""},
      {batch, {"a.sav", "-h"}, Action::Help, false, {"a.sav"}, ""},
      {full, {"--version", "-q"}, Action::Version, false, {}, ""},
      {batch, {"a.sav", "--paths"}, Action::Paths, false, {"a.sav"}, ""},
      {batch, {"-q"}, Action::Refuse, false, {}, "-q"},
      {batch, {"--yess"}, Action::Refuse, false, {}, "--yess"},
      {full, {"-y", "a.sav"}, Action::Refuse, false, {}, "-y"},
      {batch, {"--", "-x", "--help", "--"}, Action::Run, false, {"-x", "--help", "--"}, ""},
      {batch, {"-y", "--", "-y"}, Action::Run, true, {"-y"}, ""},
      {full, {"-", "a b.sav"}, Action::Run, false, {"-", "a b.sav"}, ""},
  };
  // The trace shows each case as a shell line, for example "brenmarrow-batch -- -x --help --", so
  // a failure points at its row.
  for (const OptionCase& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(" ") + a;
    SCOPED_TRACE((c.kind == batch ? "brenmarrow-batch" : "brenmarrow") + shown);
    const ProgramOptions o = parse(c);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.answerYes, c.answerYes);
    // Files are compared only for Run, as the other actions do not use them. "a.sav -h" still ends
    // as Help.
    if (c.action == Action::Run) {
      EXPECT_EQ(o.files, c.files);
    }
    EXPECT_EQ(o.refused, c.refused);
  }
}

// Parses args for kind, runs answerOptions with two temporary files standing in for stdout and
// stderr, and returns what went to the first. The second's text lands in err and the exit status
// in status.
std::string answered(ProgramKind kind, std::vector<const char*> args, int& status, std::string& err) {
  OptionCase c{kind, args, Action::Run, false, {}, ""};
  const ProgramOptions o = parse(c);
  std::FILE* out = std::tmpfile();
  std::FILE* errFile = std::tmpfile();
  status = answerOptions(kind, o, out, errFile);
  // Rewinds before reading, because the file position is at the end after writing. Closing here
  // deletes the temporary file.
  auto contents = [](std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    return text;
  };
  err = contents(errFile);
  return contents(out);
}

TEST(ProgramOptionsTest, HelpNamesArgumentsFilesEnvironmentAndStatuses) {
  for (ProgramKind kind : {ProgramKind::Batch, ProgramKind::FullScreen}) {
    int status = -1;
    std::string err;
    const std::string help = answered(kind, {"--help"}, status, err);
    SCOPED_TRACE(help);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, "");
    const std::string synopsis = std::string("Usage: ") + programName(kind) + " ";
    // rfind with position 0 only matches at the start, so the help must begin with the synopsis
    // line.
    EXPECT_EQ(help.rfind(synopsis, 0), 0u);
    // "\n  or:  " checks for a second synopsis line. "  --  " checks that the end-of-options
    // marker is listed as an entry.
    for (const char* part : {"FILE", "--help", "--version", "--paths", "  --  ", "brenmarw.ini", "dudiza_d.ini",
                             "english.lng", "offsets.bnm", "andoffs.bnm", "BRENMARROW_DIR", "XDG_CONFIG_HOME",
                             "XDG_STATE_HOME", "Exit status", "130", "$XDG_CONFIG_HOME/brenmarrow",
                             "$XDG_STATE_HOME/brenmarrow", "\n  or:  "})
      EXPECT_NE(help.find(part), std::string::npos) << part;
    // "-y, --yes" and the status-4 row must appear in the batch help only, because only that
    // program accepts the option and has that status.
    EXPECT_EQ(help.find("-y, --yes") != std::string::npos, kind == ProgramKind::Batch);
    EXPECT_EQ(help.find("  4  ") != std::string::npos, kind == ProgramKind::Batch) << "the status of a failed command";
    // The same text for every user and build: no folder of this machine.
    const std::string here = programFolders().settings.c_str();
    EXPECT_EQ(help.find(here), std::string::npos) << here;
  }
}

TEST(ProgramOptionsTest, PathsNameTheFoldersInUseAndWhy) {
  // The folders are filled in by hand, without chooseFolders, so the expected text depends on
  // nothing of this machine.
  ProgramFolders perUser;
  perUser.choice = FolderChoice::PerUser;
  perUser.settings = "/home/u/.config/brenmarrow/";
  perUser.lists = "/home/u/.local/state/brenmarrow/";
  perUser.installedData = "/usr/share/brenmarrow/";
  // Named leaves installedData empty, which printPaths shows as "(not used)". The labels are
  // padded so the paths line up in one column.
  ProgramFolders named;
  named.choice = FolderChoice::Named;
  named.settings = named.lists = "/tmp/bm/";
  const struct {
    ProgramFolders folders;
    std::string text;
  } cases[] = {
      {perUser,
       "Folders in use: per-user folders, as the program's folder is installed or not writable.\n"
       "CONFIG /home/u/.config/brenmarrow/\nSTATE  /home/u/.local/state/brenmarrow/\nDATA   /usr/share/brenmarrow/\n"},
      {named,
       "Folders in use: the folder named by BRENMARROW_DIR.\nCONFIG /tmp/bm/\nSTATE  /tmp/bm/\nDATA   (not used)\n"},
  };
  for (const auto& c : cases) {
    std::FILE* out = std::tmpfile();
    printPaths(c.folders, out);
    std::rewind(out);
    std::string text;
    for (int ch; (ch = std::fgetc(out)) != EOF;) text += static_cast<char>(ch);
    std::fclose(out);
    EXPECT_EQ(text, c.text);
  }
}

// Writing to /dev/full fails with ENOSPC. Each answer that prints must notice this, return
// exitCannotRun and give the program name and strerror text on stderr.
TEST(ProgramOptionsTest, AnAnswerThatCannotBeWrittenFailsWithAMessage) {
  for (const char* option : {"--help", "--version", "--paths"}) {
    SCOPED_TRACE(option);
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    const std::vector<const char*> argv = {"brenmarrow", option};
    // argc is 2: the program name and the one option.
    const ProgramOptions o = parseProgramOptions(ProgramKind::FullScreen, 2, argv.data());
    EXPECT_EQ(answerOptions(ProgramKind::FullScreen, o, full, err), exitCannotRun);
    std::fclose(full);
    std::rewind(err);
    std::string said;
    for (int ch; (ch = std::fgetc(err)) != EOF;) said += static_cast<char>(ch);
    std::fclose(err);
    EXPECT_EQ(said, "brenmarrow: write error: No space left on device\n");
  }
}

// Both programs print the same version, so the loop checks the first line for each program name.
TEST(ProgramOptionsTest, VersionAndRefusal) {
  int status = -1;
  std::string err;
  for (ProgramKind kind : {ProgramKind::Batch, ProgramKind::FullScreen}) {
    const std::string version = answered(kind, {"--version"}, status, err);
    EXPECT_EQ(status, 0);
    // The GNU form: name and bare version, copyright, licence.
    const std::string first = std::string(programName(kind)) + " 0.23\nCopyright (C) ";
    EXPECT_EQ(version.rfind(first, 0), 0u) << version;
    EXPECT_NE(version.find("The Brenmarrow authors\nLicense MIT"), std::string::npos) << version;
    EXPECT_NE(version.find("NO WARRANTY"), std::string::npos) << version;
  }

  // An unknown option prints nothing on stdout. The message on stderr names the option and points
  // to "--help", and to "-- -x" for a file whose name starts with a dash.
  const std::string out = answered(ProgramKind::FullScreen, {"-x"}, status, err);
  EXPECT_EQ(status, exitWrongOption);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("brenmarrow: unknown option '-x'"), std::string::npos) << err;
  EXPECT_NE(err.find("brenmarrow --help"), std::string::npos) << err;
  EXPECT_NE(err.find("brenmarrow -- -x"), std::string::npos) << err;
}

}  // namespace
}  // namespace brenmarrow
