// A fixture for end-to-end runs of brenmarrow-batch, each in its own
// program directory holding a copy of the English language file.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/interpreter_fixture.h"
#include "core/support/out_str.h"
#include "support/logged_text.h"
#include "support/temp_dir.h"
#include "core/support/texts.h"

namespace brenmarrow::test {

using Offsets = std::vector<int32_t>;

inline const std::string farewell = "Thank you for using Brenmarrow.\n";

inline std::string text(int no) { return lngText(no); }

struct BatchResult {
  int status;
  std::string out;
};

class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    std::filesystem::copy_file(BRENMARROW_SOURCE_DIR "/lang/english.lng", dir.file("english.lng"));
  }

  // Runs the batch in the program directory (also its current directory)
  // with the arguments and the lines of standard input.
  BatchResult run(const std::string& args, const std::string& input, const std::string& cwd = "") {
    writeFile(dir.file("stdin.txt"), input);
    std::string command = "cd '" + (cwd.empty() ? dir.path : cwd) + "' && BRENMARROW_DIR='" + dir.path + "' '" +
                          BRENMARROW_BATCH_BIN + "' " + args + " < '" + dir.file("stdin.txt") + "' > '" +
                          dir.file("stdout.txt") + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir.file("stdout.txt"))};
  }

  std::string slotLine(int n, const std::string& name, long length) {
    return textf(txt::fileReport, n, XStr(std::to_string(n).c_str()), XStr(name.c_str()), length);
  }

  test::TempDir dir;
};

inline std::string lines(const std::vector<std::string>& l) {
  std::string out;
  for (const std::string& s : l) out += s + "\n";
  return out;
}

}  // namespace brenmarrow::test
