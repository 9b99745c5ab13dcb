// A command interpreter over a fake frontend and offset lists in a
// temporary directory, for tests that run console lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow::test {

class InterpreterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(loadEnglish());
    frontend.fileSlots.writes().useStateFolder((dir.path + "/").c_str());
    recorder.reset(new OffsetRecorder(currentList().c_str(), previousList().c_str(), frontend));
    interpreter.reset(new Interpreter(frontend, *recorder, settings));
  }

  std::string currentList() const { return dir.file("offsets.bnm"); }
  std::string previousList() const { return dir.file("andoffs.bnm"); }
  std::vector<int32_t> records() const { return listRecords(currentList()); }

  // Writes a save file and opens it into the slot.
  std::string openSave(int slot, const std::string& bytes, const std::string& name = "") {
    std::string path = dir.file(name.empty() ? "slot" + std::to_string(slot) + ".sav" : name);
    writeFile(path, bytes);
    frontend.openInto(slot, path);
    return path;
  }

  // Runs one line and returns the lines it logged.
  std::vector<std::string> run(const std::string& line) {
    frontend.lines.clear();
    interpreter->interpret(line.c_str());
    return frontend.lines;
  }

  // Runs one line and checks the line it logged last.
  void expectLastLine(const std::string& line, const std::string& lastLine) {
    std::vector<std::string> lines = run(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), lastLine);
  }

  TempDir dir;
  FakeFrontend frontend;
  Settings settings;
  std::unique_ptr<OffsetRecorder> recorder;
  std::unique_ptr<Interpreter> interpreter;
};

}  // namespace brenmarrow::test
