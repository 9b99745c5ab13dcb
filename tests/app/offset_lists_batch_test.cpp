// brenmarrow-batch and the offset list files end to end: counts and back in
// the log, passes killed at random moments, two runners narrowing at once,
// linked list files, and a list longer than 2 GiB.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/program_options.h"
#include "core/fake_frontend.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/logged_text.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::textf;

namespace fs = std::filesystem;
using test::listRecords;
using test::readFile;
using test::writeFile;
using Offsets = std::vector<int32_t>;

// A temporary program directory in memory where the system has one: these
// tests are about which bytes end up where, and the flushes of long lists
// to a disk would only make them slow.
class MemoryDir {
 public:
  MemoryDir() {
    std::string base = fs::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0
                           ? std::string("/dev/shm")
                           : fs::temp_directory_path().string();
    std::string pattern = base + "/brenmarrow-lists-XXXXXX";
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~MemoryDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  MemoryDir(const MemoryDir&) = delete;
  MemoryDir& operator=(const MemoryDir&) = delete;

  std::string file(const std::string& name) const { return path + "/" + name; }

  std::string path;
};

// One program directory (also the current directory of the runs).
class ListsBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    fs::copy_file(BRENMARROW_SOURCE_DIR "/lang/english.lng", dir.file("english.lng"));
  }

  // Starts a run with the lines of standard input; the log goes to outName.
  pid_t start(const std::vector<std::string>& files, const std::string& input, const std::string& outName) {
    std::string in = dir.file(outName + ".in");
    writeFile(in, input);
    std::string out = dir.file(outName);
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.path.c_str()) != 0) _exit(126);
      setenv("BRENMARROW_DIR", dir.path.c_str(), 1);
      int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (i < 0 || o < 0 || dup2(i, 0) < 0 || dup2(o, 1) < 0) _exit(126);
      std::vector<char*> argv = {const_cast<char*>(BRENMARROW_BATCH_BIN)};
      for (const std::string& f : files) argv.push_back(const_cast<char*>(f.c_str()));
      argv.push_back(nullptr);
      execv(BRENMARROW_BATCH_BIN, argv.data());
      _exit(127);
    }
    return pid;
  }

  // Runs to the end, which must come with the exit status `expected`;
  // returns the log.
  std::string run(const std::vector<std::string>& files, const std::string& input, int expected = 0) {
    int status = 0;
    waitpid(start(files, input, "out.txt"), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << status;
    return readFile(dir.file("out.txt"));
  }

  // The list and info files with their bytes.
  std::map<std::string, std::string> lists() const {
    std::map<std::string, std::string> files;
    for (const char* name : {"offsets.bnm", "andoffs.bnm", "offsets.inf", "andoffs.inf"})
      if (fs::exists(dir.file(name))) files[name] = readFile(dir.file(name));
    return files;
  }

  // Files a pass leaves only while it runs or when it was killed.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path)) {
      std::string name = e.path().filename().string();
      if (name.find(".tmp-") != std::string::npos || name.find(".new") != std::string::npos) names.push_back(name);
    }
    return names;
  }

  MemoryDir dir;
};

// Long enough for a pass to be caught in the middle; the sanitized build
// runs many times slower, so it gets less.
#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t longPassBytes = 1 << 20;
#else
constexpr int32_t longPassBytes = 8 << 20;
#endif

bool contains(const std::string& log, const std::string& line) { return log.find(line + "\n") != std::string::npos; }

TEST_F(ListsBatchTest, CountsNothingKeptAndBack) {
  writeFile(dir.file("then.sav"), std::string("\x00\x07\x00\x07\x07\x00", 6));
  // The data moved by 2 bytes: the file grew by 2, the value is elsewhere.
  writeFile(dir.file("now.sav"), std::string("\x00\x00\x00\x08\x00\x08\x08\x00", 8));
  std::string log = run({"then.sav"}, "back\nsearch 1 7\nsearch 1 7 and\nback\n", exitCommandFailed);
  EXPECT_TRUE(contains(log, lngText(txt::backNothing))) << log;
  EXPECT_TRUE(contains(log, textf(txt::offsetsFound, 3L))) << log;
  EXPECT_TRUE(contains(log, textf(txt::offsetsKept, 3L, 3L))) << log;
  EXPECT_TRUE(contains(log, textf(txt::backDone, 3L))) << log;

  // Nothing kept: the list stays, so the narrowing the log suggests works at once.
  log = run({"now.sav"}, "search 1 7 and\n");
  EXPECT_TRUE(contains(log, textf(txt::keptNothingListStays, 3L))) << log;
  EXPECT_TRUE(contains(log, textf(txt::fileGrewDrift, 2L, 6L, 8L, 2L))) << log;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{1, 3, 4}));

  log = run({"now.sav"}, "search 1 8 and drift=2\n");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{3, 5, 6})) << log;
  EXPECT_EQ(listRecords(dir.file("andoffs.bnm")), (Offsets{1, 3, 4}));
  log = run({"now.sav"}, "back\n");
  EXPECT_TRUE(contains(log, textf(txt::backDone, 3L))) << log;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{1, 3, 4}));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ListsBatchTest, BackAfterAPlainPassAndACompareOfASlotWithItselfRefused) {
  writeFile(dir.file("a.sav"), std::string("\x07\x00\x07\x00", 4));
  writeFile(dir.file("b.sav"), std::string("\x07\x00\x08\x00", 4));
  std::string log =
      run({"a.sav", "b.sav"}, "search 1 7\ncompare 2 != 2\ncompare 1 != 2 dataSize=1\nback\n", exitCommandFailed);
  EXPECT_TRUE(contains(log, textf(txt::compareWithItself, 2))) << log;
  EXPECT_TRUE(contains(log, textf(txt::offsetsFound, 1L))) << log;
  EXPECT_TRUE(contains(log, textf(txt::backDone, 2L))) << log;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0, 2}));
  EXPECT_EQ(listRecords(dir.file("andoffs.bnm")), (Offsets{2}));
}

TEST_F(ListsBatchTest, ListShowsOffsetsWithTheValuesThereNow) {
  writeFile(dir.file("a.sav"), std::string("\x07\x00\xfe\xff\x07\x00\x07\x00", 8));
  std::string log = run({"a.sav"}, "list\nsearch 1 7 dataSize=2\nlist\nlist 1\nlist all\nlist 1x\n");
  EXPECT_TRUE(contains(log, textf(txt::listHeaderUnknown, 0L))) << log;
  const std::string header = textf(txt::listHeader, 3L, 2, lngStr(txt::lowByteFirstWords), 1);
  const std::string rows = header + "\n" + textf(txt::listRow, 0L, 0UL, XStr("7")) + "\n" +
                           textf(txt::listRow, 4L, 4UL, XStr("7")) + "\n" + textf(txt::listRow, 6L, 6UL, XStr("7")) + "\n";
  EXPECT_NE(log.find(rows), std::string::npos) << log;
  EXPECT_NE(log.find(header + "\n" + textf(txt::listRow, 0L, 0UL, XStr("7")) + "\n" + textf(txt::listMore, 2L) + "\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(contains(log, textf(txt::badListCount, XStr("1x")))) << log;

  // The value there now, at the list's width and byte order; outside a file that shrank.
  writeFile(dir.file("a.sav"), std::string("\x00\x80\xfe\xff\x07", 5));
  log = run({"a.sav"}, "search 1 -2 dataSize=2\nlist\n");
  EXPECT_TRUE(contains(log, textf(txt::listRow, 2L, 2UL, XStr("65534 (-2)")))) << log;
  log = run({"a.sav"}, "back\nlist\n");
  EXPECT_TRUE(contains(log, textf(txt::listRow, 0L, 0UL, XStr("32768 (-32768)")))) << log;
  EXPECT_TRUE(contains(log, textf(txt::listRow, 4L, 4UL, lngStr(txt::outsideTheFile)))) << log;
}

TEST_F(ListsBatchTest, TheLogEscapesControlBytesAndANulLineIsRefused) {
  writeFile(dir.file("a\nForged line.sav"), std::string("\x01\x02", 2));
  std::string log = run({"a\nForged line.sav"}, std::string("put 1 0 50\0 00\nprint 1\n", 23), exitCommandFailed);
  EXPECT_EQ(log.find("\nForged line"), std::string::npos) << log;
  EXPECT_NE(log.find("a\\x0aForged line.sav"), std::string::npos) << log;
  EXPECT_TRUE(contains(log, std::string(lngText(txt::typedPrefix)) + "put 1 0 50\\x00 00")) << log;
  EXPECT_TRUE(contains(log, lngText(txt::lineHoldsNul))) << log;
  EXPECT_NE(log.find("long: 1 "), std::string::npos) << "the next line runs: " << log;
  EXPECT_EQ(readFile(dir.file("a\nForged line.sav")), std::string("\x01\x02", 2));
}

TEST_F(ListsBatchTest, LinkedListFilesLeaveTheirTargetsUntouched) {
  test::TempDir elsewhere;
  writeFile(dir.file("a.sav"), std::string("\x05\x00\x05\x05", 4));
  for (const char* name : {"offsets.bnm", "andoffs.bnm"}) {
    SCOPED_TRACE(name);
    fs::remove(dir.file("offsets.bnm"));
    fs::remove(dir.file("andoffs.bnm"));
    writeFile(elsewhere.file("target"), test::recordBytes({0, 2}));
    fs::create_symlink(elsewhere.file("target"), dir.file(name));
    std::string log = run({"a.sav"}, "search 1 5\nsearch 1 5 and\nback\n", exitCommandFailed);
    EXPECT_TRUE(contains(log, textf(txt::listIsLink, XStr(dir.file(name).c_str())))) << log;
    EXPECT_EQ(listRecords(elsewhere.file("target")), (Offsets{0, 2}));
    EXPECT_TRUE(fs::is_symlink(dir.file(name)));
  }
}

// A save of `bytes` zeros with a 1 at every position that is a multiple of `every`.
std::string zerosWithOnes(int32_t bytes, int32_t every) {
  std::string s(bytes, '\0');
  if (every > 0)
    for (int32_t p = 0; p < bytes; p += every) s[p] = 1;
  return s;
}

Offsets zerosOf(int32_t bytes, const std::vector<int32_t>& everies) {
  Offsets out;
  for (int32_t p = 0; p < bytes; ++p) {
    bool zero = true;
    for (int32_t every : everies) zero = zero && p % every != 0;
    if (zero) out.push_back(p);
  }
  return out;
}

TEST_F(ListsBatchTest, TwoRunnersNarrowingAtOnceTakeTurns) {
  const int32_t bytes = longPassBytes;
  writeFile(dir.file("all.sav"), zerosWithOnes(bytes, 0));
  writeFile(dir.file("three.sav"), zerosWithOnes(bytes, 3));
  writeFile(dir.file("five.sav"), zerosWithOnes(bytes, 5));
  run({"all.sav"}, "search 1 0 dataSize=1\n");
  const std::string narrow = "search 1 0 dataSize=1 and\n";
  pid_t a = start({"three.sav"}, narrow, "a.txt"), b = start({"five.sav"}, narrow, "b.txt");
  int statusA = 0, statusB = 0;
  waitpid(a, &statusA, 0);
  waitpid(b, &statusB, 0);
  EXPECT_EQ(statusA, 0);
  EXPECT_EQ(statusB, 0);
  std::string logA = readFile(dir.file("a.txt")), logB = readFile(dir.file("b.txt"));
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), zerosOf(bytes, {3, 5}));
  // The previous list is the result of whichever ran first.
  Offsets previous = listRecords(dir.file("andoffs.bnm"));
  long afterThree = static_cast<long>(zerosOf(bytes, {3}).size()), afterFive = static_cast<long>(zerosOf(bytes, {5}).size());
  long both = static_cast<long>(zerosOf(bytes, {3, 5}).size());
  if (previous == zerosOf(bytes, {3})) {
    EXPECT_TRUE(contains(logA, textf(txt::offsetsKept, afterThree, static_cast<long>(bytes)))) << logA;
    EXPECT_TRUE(contains(logB, textf(txt::offsetsKept, both, afterThree))) << logB;
  } else {
    EXPECT_EQ(previous, zerosOf(bytes, {5}));
    EXPECT_TRUE(contains(logB, textf(txt::offsetsKept, afterFive, static_cast<long>(bytes)))) << logB;
    EXPECT_TRUE(contains(logA, textf(txt::offsetsKept, both, afterFive))) << logA;
  }
  EXPECT_TRUE(leftovers().empty());
}

// Runs a long narrowing pass and sends it `signal` at random moments of its
// run. Each time, the lists are as before the pass, or (when the signal came
// after the moment the pass counts as done) the next start completes them
// to the pass's result; nothing else is ever seen, and nothing is left over.
class InterruptedPassTest : public ListsBatchTest {
 protected:
  void interruptPasses(int signal, int times) {
    const int32_t bytes = longPassBytes;
    writeFile(dir.file("all.sav"), zerosWithOnes(bytes, 0));
    writeFile(dir.file("some.sav"), zerosWithOnes(bytes, 1 << 20));
    const std::string prepare = "search 1 0 dataSize=1\n", narrow = "search 1 0 dataSize=1 and\n";
    run({"all.sav"}, prepare);
    auto began = std::chrono::steady_clock::now();
    run({"some.sav"}, narrow);
    const auto passTime = std::chrono::steady_clock::now() - began;
    const auto after = lists();
    ASSERT_EQ(listRecords(dir.file("offsets.bnm")), zerosOf(bytes, {1 << 20}));
    std::mt19937 random(20261213 + signal);
    int interrupted = 0;
    for (int i = 0; i < times; ++i) {
      run({"all.sav"}, prepare);
      ASSERT_EQ(listRecords(dir.file("offsets.bnm")).size(), static_cast<size_t>(bytes));
      auto ready = lists();
      auto delay = passTime * (random() % 1000) / 1000;
      pid_t pid = start({"some.sav"}, narrow, "killed.txt");
      std::this_thread::sleep_for(delay);
      kill(pid, signal);
      int status = 0;
      waitpid(pid, &status, 0);
      SCOPED_TRACE("signal after " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(delay).count()) +
                   " ms, status " + std::to_string(status));
      auto seen = lists();
      bool untouched = seen["offsets.bnm"] == ready["offsets.bnm"] && seen["andoffs.bnm"] == ready["andoffs.bnm"];
      if (untouched) ++interrupted;
      // A start completes or clears what the pass left.
      run({}, "");
      auto settled = lists();
      bool asBefore = settled["offsets.bnm"] == ready["offsets.bnm"] && settled["andoffs.bnm"] == ready["andoffs.bnm"];
      bool asAfter = settled["offsets.bnm"] == after.at("offsets.bnm") && settled["andoffs.bnm"] == after.at("andoffs.bnm");
      EXPECT_TRUE(asBefore || asAfter);
      EXPECT_TRUE(untouched || asAfter) << "lists changed although the pass never counted as done";
      EXPECT_EQ(leftovers(), std::vector<std::string>{});
    }
    EXPECT_GT(interrupted, 0) << "no signal came during a pass";
  }
};

TEST_F(InterruptedPassTest, KillNineAtRandomMomentsKeepsTheLists) { interruptPasses(SIGKILL, 5); }

TEST_F(InterruptedPassTest, SigtermAtRandomMomentsKeepsTheLists) { interruptPasses(SIGTERM, 3); }

TEST_F(ListsBatchTest, AListLongerThan2GiBIsReadAndNarrowed) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "writes and reads 2 GiB of list: the normal build runs it, a sanitizer build would take minutes";
#endif
  // Half a GiB of zeros (sparse) makes a list of 2 GiB and 64 bytes.
  const int64_t bytes = (int64_t{1} << 29) + 16;
  const int32_t low = 100, high = static_cast<int32_t>((int64_t{1} << 29) + 5);
  std::string save = dir.file("zeros.sav");
  writeFile(save, "");
  ASSERT_EQ(truncate(save.c_str(), bytes), 0);
  std::string log = run({"zeros.sav"}, "search 1 0 dataSize=1\n");
  EXPECT_TRUE(contains(log, textf(txt::offsetsFound, static_cast<long>(bytes)))) << log;
  EXPECT_EQ(static_cast<int64_t>(fs::file_size(dir.file("offsets.bnm"))), bytes * 4);
  // Two of the zeros become ones, one of them listed past 2 GiB.
  {
    int fd = open(save.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "\x01", 1, low), 1);
    ASSERT_EQ(pwrite(fd, "\x01", 1, high), 1);
    close(fd);
  }
  log = run({"zeros.sav"}, "search 1 1 dataSize=1 and\n");
  EXPECT_TRUE(contains(log, textf(txt::offsetsKept, 2L, static_cast<long>(bytes)))) << log;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{low, high}));
  EXPECT_EQ(static_cast<int64_t>(fs::file_size(dir.file("andoffs.bnm"))), bytes * 4);
  log = run({"zeros.sav"}, "back\n");
  EXPECT_TRUE(contains(log, textf(txt::backDone, static_cast<long>(bytes)))) << log;
  for (const char* name : {"offsets.bnm", "andoffs.bnm", "zeros.sav"}) fs::remove(dir.file(name));
}

}  // namespace
}  // namespace brenmarrow
