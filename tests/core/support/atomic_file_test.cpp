// Whole-file replacement: the target changes only on a successful commit,
// keeps its mode, and a link is never written through.
#include "core/support/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

int entriesIn(const std::string& dir) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++n;
  return n;
}

// Both kinds of commit replace the file the same way; they differ only in
// the wait for the disk.
TEST(AtomicFile, CommitReplacesTheTargetAndKeepsItsMode) {
  for (AtomicFile::Safety safety : {AtomicFile::Safety::Durable, AtomicFile::Safety::KillSafe}) {
    SCOPED_TRACE(safety == AtomicFile::Safety::Durable ? "durable" : "kill-safe");
    TempDir dir;
    std::string target = dir.file("table.ini");
    writeFile(target, "old contents\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    {
      AtomicFile f(target.c_str());
      ASSERT_TRUE(f.ok()) << f.error().c_str();
      ASSERT_TRUE(f.write("new\n", 4));
      EXPECT_EQ(readFile(target), "old contents\n");  // nothing shows before the commit
      ASSERT_TRUE(f.commit(safety)) << f.error().c_str();
    }
    EXPECT_EQ(readFile(target), "new\n");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesIn(dir.path), 1);  // no temporary file left
  }
}

TEST(AtomicFile, DiscardOrDestructionLeavesTheTargetAsItWas) {
  TempDir dir;
  std::string target = dir.file("offsets.bnm");
  writeFile(target, "keep");
  {
    AtomicFile f(target.c_str());
    ASSERT_TRUE(f.write("lost", 4));
  }
  EXPECT_EQ(readFile(target), "keep");
  EXPECT_EQ(entriesIn(dir.path), 1);
}

TEST(AtomicFile, ASymlinkIsRefusedAndItsTargetUntouched) {
  TempDir dir;
  std::string elsewhere = dir.file("precious");
  std::string link = dir.file("offsets.bnm");
  writeFile(elsewhere, "precious bytes");
  ASSERT_EQ(::symlink(elsewhere.c_str(), link.c_str()), 0);
  AtomicFile f(link.c_str());
  EXPECT_FALSE(f.ok());
  EXPECT_NE(std::string(f.error().c_str()).find("symbolic link"), std::string::npos);
  EXPECT_FALSE(f.write("x", 1));
  EXPECT_FALSE(f.commit());
  EXPECT_EQ(readFile(elsewhere), "precious bytes");
  EXPECT_TRUE(isSymlink(link.c_str()));
}

TEST(AtomicFile, AMissingFolderIsReportedNotCreated) {
  TempDir dir;
  AtomicFile f(dir.file("no/such/folder/file").c_str());
  EXPECT_FALSE(f.ok());
  EXPECT_STREQ(f.error().c_str(), "No such file or directory");
  EXPECT_FALSE(f.commit());
}

}  // namespace
}  // namespace brenmarrow
