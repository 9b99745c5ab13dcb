// brenmarrow-batch as a Linux program: its options answer without touching
// any file, and SIGINT, SIGTERM and SIGHUP end it with 128 + the signal and
// a log line, also in the middle of a pass or while it waits for input.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/interpreter_fixture.h"
#include "core/stop_signals.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// Collects only the entry names directly inside the folder, sorted, so a test can compare them
// against a fixed vector whatever order the directory gives.
std::vector<std::string> folderContents(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One run of the batch program in its own current folder (work) and program
// folder (prog), with standard input a pipe the test holds.
class BatchProcess {
 public:
  BatchProcess(const test::TempDir& work, const test::TempDir& prog, const std::vector<std::string>& args,
               bool ignoreHangup = false)
      : out(work.file("../" + fs::path(work.path).filename().string() + ".out")), err(out + ".err") {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    // In the child the pipe's read end becomes standard input; closing the write end here means
    // end of input arrives once the parent closes its copy.
    if (pid == 0) {
      close(fds[1]);
      dup2(fds[0], 0);
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Status 126 marks a child that could not open its output files or enter work, and 127 below
      // a failed execv; both reach wait() as ordinary exit statuses.
      if (o < 0 || e < 0 || chdir(work.path.c_str()) != 0) _exit(126);
      dup2(o, 1);
      dup2(e, 2);
      // A signal set to SIG_IGN stays ignored across execv, so the program starts as it would
      // under a caller that ignores hangups.
      if (ignoreHangup) signal(SIGHUP, SIG_IGN);
      setenv("BRENMARROW_DIR", prog.path.c_str(), 1);
      // execv takes char* arguments, hence the casts; the strings stay valid because execv either
      // replaces the process or _exit follows.
      std::vector<char*> argv = {const_cast<char*>(BRENMARROW_BATCH_BIN)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(fds[0]);
    input = fds[1];
  }
  // Closes input first, then kills and reaps a child still running; ended skips a process that
  // wait() has already reaped.
  ~BatchProcess() {
    if (input >= 0) close(input);
    if (pid > 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::remove(out.c_str());
    std::remove(err.c_str());
  }

  void type(const std::string& lines) {
    // A single write; the assertion fails if the pipe accepts fewer bytes than were sent.
    const ssize_t sent = write(input, lines.data(), lines.size());
    ASSERT_EQ(sent, static_cast<ssize_t>(lines.size()));
  }
  void endInput() {
    close(input);
    input = -1;
  }
  // The exit status (128 + signal when killed), or -1 after the timeout.
  int wait(std::chrono::seconds timeout) {
    // Polls every 20 ms with WNOHANG; a death by signal maps to 128 + its number, so SIGINT (2)
    // gives 130, like a shell reports it.
    const auto until = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
      const pid_t done = waitpid(pid, &status, WNOHANG);
      if (done == pid) {
        ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  // Waits until standard output holds text.
  bool waitForOutput(const std::string& text, std::chrono::seconds timeout) {
    // Rereads the whole output file on each poll, so text written in several pieces is still
    // found.
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (readFile(out).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Standard output followed by standard error, so one search covers both streams.
  std::string output() const { return readFile(out) + readFile(err); }

  // Public so tests can send signals to the child.
  pid_t pid = -1;

 private:
  std::string out, err;
  int input = -1;
  bool ended = false;
};

class BatchOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    fs::copy_file(BRENMARROW_SOURCE_DIR "/lang/english.lng", prog.file("english.lng"));
  }
  // work is the run's current folder and must stay empty in the option tests; prog holds the
  // language file and the lists.
  test::TempDir work, prog;
};

TEST_F(BatchOptionsTest, OptionsAnswerOnStandardOutputAndCreateNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;  // found in standard output
    const char* err;  // found in standard error
  } cases[] = {
      {{"--help"}, 0, "Usage: brenmarrow-batch [-y] [--] [FILE...]", ""},
      {{"-h", "x.sav"}, 0, "Exit status", ""},
      {{"--version"}, 0, "brenmarrow-batch 0.23\nCopyright", ""},
      {{"-q"}, 2, "", "unknown option '-q'"},
      {{"x.sav", "--frobnicate"}, 2, "", "Try 'brenmarrow-batch --help'"},
  };
  // Each case gets no input at all; an empty expected text always matches, because find("")
  // returns 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    BatchProcess run(work, prog, c.args);
    run.endInput();
    EXPECT_EQ(run.wait(std::chrono::seconds(30)), c.status);
    const std::string all = run.output();
    EXPECT_NE(all.find(c.out), std::string::npos) << all;
    EXPECT_NE(all.find(c.err), std::string::npos) << all;
    EXPECT_EQ(all.find("Thank you"), std::string::npos) << "no run happened, so no farewell";
    // The streamed index is evaluated only when the check fails, that is when the folder holds at
    // least one name.
    EXPECT_TRUE(folderContents(work.path).empty()) << "created in the current folder: " << folderContents(work.path)[0];
    EXPECT_EQ(folderContents(prog.path), std::vector<std::string>{"english.lng"});
  }
}

TEST_F(BatchOptionsTest, AfterTheEndOfOptionsADashNameIsAFile) {
  // Eight bytes of value 7; the "--" in the arguments makes "-x" a file name rather than an
  // option.
  writeFile(work.file("-x"), std::string(8, '\7'));
  BatchProcess run(work, prog, {"-y", "--", "-x"});
  run.type("search 1 7\n");
  run.endInput();
  EXPECT_EQ(run.wait(std::chrono::seconds(30)), 0);
  EXPECT_NE(run.output().find("-x, 8 bytes"), std::string::npos) << run.output();
  EXPECT_EQ(folderContents(work.path), std::vector<std::string>{"-x"});
  // Every byte equals 7, so each offset from 0 to 7 is a hit.
  EXPECT_EQ(test::recordsOf(readFile(prog.file("offsets.bnm"))), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(BatchOptionsTest, StopSignalsWhileWaitingForInputEndWith128PlusTheSignal) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    BatchProcess run(work, prog, {});
    run.type("print 5\n");
    // Waiting for the answer to print means the program is reading its next line when the signal
    // arrives.
    ASSERT_TRUE(run.waitForOutput("long: 5", std::chrono::seconds(30))) << run.output();
    kill(run.pid, signal);
    // For example SIGINT gives 130, SIGTERM 143 and SIGHUP 129.
    EXPECT_EQ(run.wait(std::chrono::seconds(30)), 128 + signal);
    const std::string ended = XStr::format(lngStr(txt::endedBySignal), signalName(signal)).c_str();
    EXPECT_NE(run.output().find(ended), std::string::npos) << run.output();
  }
}

TEST_F(BatchOptionsTest, AHangupIgnoredByTheCallerStaysIgnored) {
  BatchProcess run(work, prog, {}, true);
  run.type("print 5\n");
  ASSERT_TRUE(run.waitForOutput("long: 5", std::chrono::seconds(30)));
  kill(run.pid, SIGHUP);
  run.type("print 6\n");
  // The second answer shows the ignored SIGHUP neither ended nor stopped the run.
  ASSERT_TRUE(run.waitForOutput("long: 6", std::chrono::seconds(30))) << run.output();
  run.endInput();
  EXPECT_EQ(run.wait(std::chrono::seconds(30)), 0);
}

// A search over a large sparse file is still running when SIGINT comes.
TEST_F(BatchOptionsTest, SigintDuringAPassEndsWithStatus130AndLeavesWholeLists) {
  writeFile(work.file("big.sav"), "");
  // A sparse file of 2147483647 bytes uses little disk yet makes the search long enough that a
  // SIGINT after 300 ms lands during the pass.
  fs::resize_file(work.file("big.sav"), 2147483647ull);
  // A list of three records from before, so a list file exists when the pass begins.
  writeFile(prog.file("offsets.bnm"), test::recordBytes({1, 2, 3}));
  BatchProcess run(work, prog, {"big.sav"});
  run.type("search 1 7\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(run.pid, SIGINT);
  // A generous timeout, so the check still holds if the pass has to run on for a while before the
  // program exits.
  const int status = run.wait(std::chrono::seconds(120));
  EXPECT_EQ(status, 130) << run.output();
  const std::string ended = XStr::format(lngStr(txt::endedBySignal), signalName(SIGINT)).c_str();
  EXPECT_NE(run.output().find(ended), std::string::npos) << run.output();
  for (const char* fault : {"Aborted", "terminate called", "Sanitizer", "runtime error"})
    EXPECT_EQ(run.output().find(fault), std::string::npos) << fault;
  // Whether the pass was cut short or had just ended, no list is cut off
  // inside a record.
  for (const char* list : {"offsets.bnm", "andoffs.bnm"}) {
    if (fs::exists(prog.file(list))) {
      // Each record is a 4-byte int32_t, so a size that is not a multiple of 4 would mean a record
      // cut in the middle.
      EXPECT_EQ(fs::file_size(prog.file(list)) % 4, 0u) << list;
    }
  }
}

}  // namespace
}  // namespace brenmarrow
