// A command interpreter over a fake frontend and offset lists in a
// temporary directory, for tests that run console lines.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "support/temp_dir.h"

namespace brenmarrow::test {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The records of an offset list file.
inline std::vector<int32_t> listRecords(const std::string& path) {
  std::string bytes = readFile(path);
  std::vector<int32_t> out;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<uint8_t>(bytes[i + b]);
    out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

class InterpreterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(loadEnglish());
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
    frontend.files[slot].reset(new HexFile(path.c_str()));
    return path;
  }

  // Runs one line and returns the lines it logged.
  std::vector<std::string> run(const std::string& line) {
    frontend.lines.clear();
    interpreter->interpret(line.c_str());
    return frontend.lines;
  }

  TempDir dir;
  FakeFrontend frontend;
  Settings settings;
  std::unique_ptr<OffsetRecorder> recorder;
  std::unique_ptr<Interpreter> interpreter;
};

}  // namespace brenmarrow::test
