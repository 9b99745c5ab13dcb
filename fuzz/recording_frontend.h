// A frontend for the fuzz properties: it records what the core asks of the
// screen and never touches anything outside the fuzzer's scratch directory;
// open and runSystem are only noted, so a fuzzed command line cannot open a
// file elsewhere or start a program.
#pragma once

#include <string>
#include <vector>

#include "core/file_slots.h"
#include "core/frontend.h"

namespace brenmarrow::fuzz {

class RecordingFrontend : public Frontend {
 public:
  void log(const XStr& line) override { lines.emplace_back(line.c_str()); }
  void message(const XStr& text, const XStr& title, int) override {
    messages.push_back(std::string(title.c_str()) + ": " + text.c_str());
  }
  bool confirm(const XStr&) override { return answerYes; }
  bool openFile(const XStr& name, int slot) override {
    opened.push_back(std::string(name.c_str()) + "@" + std::to_string(slot));
    return true;
  }
  FileSlots& slots() override { return fileSlots; }
  void redrawFile(const HexFile&) override { ++redraws; }
  void showWindow(Window) override {}
  uint16_t screenMode() override { return mode; }
  void setScreenMode(uint16_t newMode) override { mode = newMode; }
  void quit() override { quitAsked = true; }
  void runSystem(const std::vector<XStr>& argv) override { systemRuns += argv.empty() ? 0 : 1; }

  FileSlots fileSlots{*this};
  bool answerYes = true;
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  std::vector<std::string> opened;
  int redraws = 0;
  uint16_t mode = 3;
  bool quitAsked = false;
  int systemRuns = 0;
};

// Loads lang/english.lng of the source tree into the language table unless
// a table with every text the program uses is loaded already.
void ensureLanguageTable();

}  // namespace brenmarrow::fuzz
