// Bad inputs through brenmarrow-batch: each case builds its own program
// directory with files that are wrong in one way, runs the batch program on
// a few command lines and checks that it says what is wrong, ends with the
// right status and loses nothing. Cases that rely on file permissions run
// the program as an unprivileged user when the tests run as root, since
// permissions do not stop root; that user runs a copy of the program in a
// folder it can reach, as the build folder may lie below a private one.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

extern char** environ;

namespace brenmarrow {
namespace {

namespace fs = std::filesystem;

constexpr uid_t unprivilegedId = 65534;  // nobody
constexpr int cannotDropPrivileges = 126;
constexpr int cannotRunProgram = 127;

using test::readFile;
using test::recordBytes;
using test::recordsOf;
using test::writeFile;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The program directory of one case, with a copy of the English language
// file, open to every user so that an unprivileged run can use it.
struct Scene {
  Scene() {
    fs::copy_file(BRENMARROW_SOURCE_DIR "/lang/english.lng", file("english.lng"));
    fs::permissions(dir.path, fs::perms::all);
  }
  std::string file(const std::string& name) const { return dir.file(name); }
  // A save file of 16 bytes holding the byte 7 at offsets 3, 8 and 12.
  std::string saveFile(const std::string& name) const {
    std::string bytes(16, '\0');
    bytes[3] = bytes[8] = bytes[12] = 7;
    writeFile(file(name), bytes);
    fs::permissions(file(name), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    return bytes;
  }
  std::string languageFile() const { return readFile(BRENMARROW_SOURCE_DIR "/lang/english.lng"); }

  test::TempDir dir;
  std::string kept;  // what a case must find again afterwards
};

struct BatchRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A copy of brenmarrow-batch open to every user, made once per test run.
const std::string& reachableBatch() {
  static test::TempDir dir;
  static const std::string copy = [] {
    const std::string path = dir.file("brenmarrow-batch");
    fs::copy_file(BRENMARROW_BATCH_BIN, path, fs::copy_options::overwrite_existing);
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return path;
  }();
  return copy;
}

// Why the unprivileged user cannot reach path (a folder on the way is
// closed to it), or "" when it can: checked in a child that drops its
// rights as the run would.
std::string unreachableBy(uid_t user, const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    char verdict = 'y';
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
      verdict = 'u';
    else if (access(path.c_str(), X_OK) != 0)
      verdict = 'n';
    ssize_t sent = write(fds[1], &verdict, 1);
    _exit(sent == 1 ? 0 : 1);
  }
  close(fds[1]);
  char verdict = 'n';
  if (pid < 0 || read(fds[0], &verdict, 1) != 1) verdict = 'n';
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  if (verdict == 'y' || verdict == 'u') return "";  // 'u': the run itself reports that it cannot switch
  return "user " + std::to_string(user) + " cannot reach " + path + " (a folder on the way is private)";
}

// Runs brenmarrow-batch with BRENMARROW_DIR set to progDir and input as its
// standard input; unprivileged drops root rights in the child first.
BatchRun runBatch(const std::string& progDir, const std::vector<std::string>& arguments, const std::string& input,
             bool unprivileged) {
  test::TempDir io;
  writeFile(io.file("in"), input);
  std::vector<std::string> argStrings = {unprivileged && geteuid() == 0 ? reachableBatch() : BRENMARROW_BATCH_BIN};
  argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = {"BRENMARROW_DIR=" + progDir};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "BRENMARROW_DIR=", 15) != 0) envStrings.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string in = io.file("in"), out = io.file("out"), err = io.file("err");

  pid_t pid = fork();
  if (pid == 0) {
    // Opened before rights are dropped, so the unprivileged run can use them.
    int inFd = open(in.c_str(), O_RDONLY);
    int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0) _exit(cannotRunProgram);
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    if (unprivileged && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(unprivilegedId) != 0 || setuid(unprivilegedId) != 0)
        _exit(cannotDropPrivileges);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(cannotRunProgram);
  }
  BatchRun run;
  int waited = 0;
  if (pid > 0 && waitpid(pid, &waited, 0) == pid)
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
  run.out = readFile(out);
  run.err = readFile(err);
  return run;
}

struct BadInput {
  const char* name;
  // Makes the files of the case.
  std::function<void(Scene&)> prepare;
  // Command-line arguments and standard input; {dir} stands for the program directory.
  std::vector<std::string> arguments;
  const char* input;
  bool unprivileged;
  int status;
  // Regular expressions the output (standard output and error) must match.
  std::vector<const char*> said;
  // Empty when nothing was lost, otherwise what was.
  std::function<std::string(const Scene&)> nothingLost;
};

void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

std::string unchanged(const Scene& s, const std::string& name) {
  return readFile(s.file(name)) == s.kept ? "" : name + " changed";
}

std::string sameBytesIn(const Scene& s, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (fs::exists(s.file(name)) && readFile(s.file(name)) == s.kept) return "";
  return "the bytes of the offset list are gone";
}

// The narrowing pass wrote a strictly ascending list of offsets that hold
// the value, and the earlier list is kept as the previous list.
std::string narrowedSoundly(const Scene& s, std::vector<int32_t> expected) {
  std::vector<int32_t> result = recordsOf(readFile(s.file("offsets.bnm")));
  if (readFile(s.file("offsets.bnm")).size() % 4 != 0) return "offsets.bnm holds a part of a record";
  if (result != expected) return "offsets.bnm holds " + std::to_string(result.size()) + " offsets, not the expected ones";
  return readFile(s.file("andoffs.bnm")) == s.kept ? "" : "andoffs.bnm is not the earlier list";
}

// english.lng up to and excluding text `firstMissing`.
std::string languageFileUpTo(const std::string& full, int firstMissing) {
  std::string kept;
  int entry = 0;
  size_t at = 0;
  while (at < full.size()) {
    size_t end = full.find('\n', at);
    std::string line = full.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    at = end == std::string::npos ? full.size() : end + 1;
    bool comment = line.compare(0, 2, "//") == 0;
    if (!comment && entry == firstMissing) break;
    kept += line;
    if (!comment) ++entry;
  }
  return kept;
}

const std::vector<BadInput>& badInputs() {
  static const std::vector<BadInput> cases = {
      {"ReadOnlySaveFile",
       [](Scene& s) {
         s.kept = s.saveFile("hero.sav");
         fs::permissions(s.file("hero.sav"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       {"-y", "{dir}/hero.sav"}, "put 1 0 99\n", true, exitCommandFailed,
       {"no permission to read and write it; no slot is taken", "File slot 1 \\(\"1\"\\) holds no open file"},
       [](const Scene& s) { return unchanged(s, "hero.sav"); }},

      {"SaveFileIsADirectory",
       [](Scene& s) {
         fs::create_directory(s.file("saves"));
         s.kept = "keep me";
         writeFile(s.file("saves/keep.txt"), s.kept);
       },
       {"-y", "{dir}/saves"}, "put 1 0 99\nsearch 1 7\n", false, exitCommandFailed,
       {"it is a folder; no slot is taken", "File slot 1 \\(\"1\"\\) holds no open file"},
       [](const Scene& s) {
         if (!fs::is_directory(s.file("saves"))) return std::string("the directory is gone");
         return unchanged(s, "saves/keep.txt");
       }},

      {"MissingFileOnTheCommandLine", [](Scene&) {}, {"-y", "{dir}/new.sav"}, "search 1 7\n", false, exitCommandFailed,
       {"new\\.sav\" is not opened: no such file", "File slot 1 \\(\"1\"\\) holds no open file"},
       [](const Scene& s) {
         return fs::exists(s.file("new.sav")) ? std::string("new.sav was created") : std::string();
       }},

      {"FileLargerThan2147483647Bytes",
       [](Scene& s) {
         writeFile(s.file("big.sav"), "");
         fs::resize_file(s.file("big.sav"), 2147483648ull + 4096);  // sparse: no blocks are written
       },
       {"-y", "{dir}/big.sav"}, "put 1 0 99\nsearch 1 0\n", false, exitCommandFailed,
       {"larger than 2147483647", "File slot 1 \\(\"1\"\\) holds no open file"},
       [](const Scene& s) {
         std::ifstream in(s.file("big.sav"), std::ios::binary);
         char first = 1;
         in.read(&first, 1);
         return fs::file_size(s.file("big.sav")) == 2147483648ull + 4096 && first == 0
                    ? std::string()
                    : std::string("big.sav changed");
       }},

      {"OffsetListOfOddLength",
       [](Scene& s) {
         s.saveFile("hero.sav");
         s.kept = recordBytes({3, 12}) + "\x01\x02";
         writeFile(s.file("offsets.bnm"), s.kept);
       },
       {"-y", "{dir}/hero.sav"}, "search 1 7 and\n", false, 0, {"Narrowing"},
       [](const Scene& s) { return narrowedSoundly(s, {3, 12}); }},

      {"OffsetListDescending",
       [](Scene& s) {
         s.saveFile("hero.sav");
         s.kept = recordBytes({12, 8, 3});
         writeFile(s.file("offsets.bnm"), s.kept);
       },
       // Read forward once, a descending list meets only its first record again.
       {"-y", "{dir}/hero.sav"}, "search 1 7 and\n", false, 0, {"Narrowing"},
       [](const Scene& s) { return narrowedSoundly(s, {12}); }},

      {"OffsetListWithDuplicates",
       [](Scene& s) {
         s.saveFile("hero.sav");
         s.kept = recordBytes({3, 3, 8, 12, 12});
         writeFile(s.file("offsets.bnm"), s.kept);
       },
       {"-y", "{dir}/hero.sav"}, "search 1 7 and\n", false, 0, {"Narrowing"},
       [](const Scene& s) { return narrowedSoundly(s, {3, 8, 12}); }},

      {"UnreadableOffsetListPlainSearch",
       [](Scene& s) {
         s.saveFile("hero.sav");
         writeFile(s.file("offsets.bnm"), recordBytes({3, 8}));
         fs::permissions(s.file("offsets.bnm"), fs::perms::none);
       },
       // A plain pass replaces the unreadable list as a whole.
       {"-y", "{dir}/hero.sav"}, "search 1 7\nprint 5\n", true, 0, {"Found 3 offsets\\.", "long: 5 "},
       [](const Scene&) { return std::string(); }},

      {"UnreadableOffsetListNarrowing",
       [](Scene& s) {
         s.saveFile("hero.sav");
         s.kept = recordBytes({3, 8});
         writeFile(s.file("offsets.bnm"), s.kept);
         fs::permissions(s.file("offsets.bnm"), fs::perms::none);
       },
       // Not "the previous list is empty": it names the list it cannot read.
       {"-y", "{dir}/hero.sav"}, "search 1 7 and\nprint 5\n", true, 0, {"\\.bnm", "long: 5 "},
       [](const Scene& s) { return sameBytesIn(s, {"offsets.bnm", "andoffs.bnm"}); }},

      {"ListFilesCannotBeCreated",
       [](Scene& s) {
         fs::create_directory(s.file("data"));
         fs::permissions(s.file("data"), fs::perms::all);
         s.kept = s.saveFile("data/hero.sav");
         // No write right for anyone, the owner included (for a run that is not root).
         fs::permissions(s.dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
       },
       {"-y", "{dir}/data/hero.sav"}, "search 1 7\nsearch 1 7 and\nprint 5\n", true, exitCommandFailed,
       {"offsets\\.lck: Permission denied", "long: 5 "},
       [](const Scene& s) { return unchanged(s, "data/hero.sav"); }},

      {"SettingsFileWithLongLinesBinaryBytesAndNoFinalLineFeed",
       [](Scene& s) {
         s.saveFile("hero.sav");
         std::string ini = "; settings\r\nJunk = " + std::string(70000, 'x') + "\n";
         static const char binary[] = "\x01\x02\xff binary \x00\x80 = \x7f\xfe\n";
         ini += std::string(binary, sizeof binary - 1);
         ini += "ConfirmPut = no";  // read although the file ends without a line feed
         writeFile(s.file("brenmarw.ini"), ini);
         s.kept = ini;
       },
       // No -y: only ConfirmPut = no lets the put write.
       {"{dir}/hero.sav"}, "put 1 0 99\n", false, 0, {"Written: 1 bytes"},
       [](const Scene& s) {
         if (readFile(s.file("hero.sav"))[0] != 99) return std::string("the put did not write: ConfirmPut was not read");
         return unchanged(s, "brenmarw.ini");
       }},

      {"LanguageFileWithLongLinesBinaryBytesAndNoFinalLineFeed",
       [](Scene& s) {
         std::string lng = s.languageFile() + std::string(70000, 'z') + "\n";
         static const char binary[] = "\x01\xfe\x80 bin\x00" "ary\n";
         lng += std::string(binary, sizeof binary - 1);
         lng += "the last line has no line feed";
         writeFile(s.file("english.lng"), lng);
       },
       {}, "print 0x141\n", false, 0, {"long: 321 "}, [](const Scene&) { return std::string(); }},

      // The copy beside the program stands in.
      {"LanguageFileMissing", [](Scene& s) { fs::remove(s.file("english.lng")); }, {}, "print 5\n", false, 0,
       {"long: 5 "}, [](const Scene&) { return std::string(); }},

      {"LanguageFileLackingNumbers",
       [](Scene& s) { writeFile(s.file("english.lng"), languageFileUpTo(s.languageFile(), 60)); },
       {}, "print 5\n", false, 0,
       {"english\\.lng\" ends before text 60; the English texts stand in", "long: 5 "},
       [](const Scene& s) {
         return s.languageFile().size() > readFile(s.file("english.lng")).size() ? std::string()
                                                                                  : std::string("the file was not cut");
       }},
  };
  return cases;
}

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, SaysWhatIsWrongAndLosesNothing) {
  const BadInput& c = GetParam();
  Scene scene;
  if (c.unprivileged && geteuid() == 0) {
    for (const std::string& path : {reachableBatch(), scene.dir.path}) {
      const std::string why = unreachableBy(unprivilegedId, path);
      if (!why.empty()) GTEST_SKIP() << why << "; the case relies on file permissions, which do not stop root";
    }
  }
  c.prepare(scene);
  std::vector<std::string> arguments;
  for (const std::string& a : c.arguments) arguments.push_back(replaceAll(a, "{dir}", scene.dir.path));
  BatchRun run = runBatch(scene.dir.path, arguments, c.input, c.unprivileged);
  if (run.status == cannotDropPrivileges)
    GTEST_SKIP() << "running as root and cannot switch to user " << unprivilegedId
                 << "; root ignores the file permissions this case relies on";
  // Restores access for the checks and the clean-up (root-owned files stay as they were).
  fs::permissions(scene.dir.path, fs::perms::all);

  std::string output = run.out + run.err;
  SCOPED_TRACE("output:\n" + output);
  EXPECT_EQ(run.status, c.status);
  for (const char* pattern : c.said) EXPECT_TRUE(std::regex_search(output, std::regex(pattern))) << "no match for " << pattern;
  for (const char* fault : {"Assertion failed", "program halted", "Sanitizer", "runtime error"})
    EXPECT_EQ(output.find(fault), std::string::npos) << fault;
  EXPECT_EQ(c.nothingLost(scene), "");
}

std::string caseName(const testing::TestParamInfo<BadInput>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, testing::ValuesIn(badInputs()), caseName);

}  // namespace
}  // namespace brenmarrow
