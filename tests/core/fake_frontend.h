// A frontend for unit tests: it records what the core reports and holds the
// files of the slots that a test opens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"
#include "core/support/out_str.h"

namespace brenmarrow::test {

// Loads the project's English language file into the program-wide table.
inline bool loadEnglish() { return lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng") == 1; }

class FakeFrontend : public Frontend {
 public:
  void log(const XStr& line) override { lines.push_back(line.c_str()); }
  void message(const XStr& text, const XStr& title, int flags) override {
    messages.push_back(std::string(title.c_str()) + "|" + text.c_str());
    lastMessageFlags = flags;
  }
  bool confirm(const XStr& question) override {
    questions.push_back(question.c_str());
    if (onConfirm) onConfirm();
    return answer;
  }
  bool openFile(const XStr& name, int slot) override {
    opened.push_back(std::string(name.c_str()) + "@" + std::to_string(slot));
    if (name.empty()) return true;
    int taken = 0;
    return fileSlots.open(name, slot, taken) != nullptr;
  }
  FileSlots& slots() override { return fileSlots; }
  // Records the slot of the file redrawn (0 for a file without one).
  void redrawFile(const HexFile& file) override { redrawn.push_back(fileSlots.slotOf(&file)); }
  void slotsRenumbered() override { ++renumbered; }
  // Opens path into the slot, freeing it first: what a test sets up.
  HexFile* openInto(int slot, const std::string& path) {
    fileSlots.release(slot);
    int taken = 0;
    fileSlots.open(path.c_str(), slot, taken);
    return fileSlots.file(slot);
  }
  void showWindow(Window window) override { shown.push_back(window); }
  uint16_t screenMode() override { return mode; }
  void setScreenMode(uint16_t m) override {
    mode = m;
    modeSets++;
  }
  void quit() override { quitCalls++; }
  // Counts the progress reports of long work; false (Esc, a stop signal)
  // once stopAfter reports were made, when stopAfter is set.
  bool passProgress(const PassProgress&) override {
    ++progressReports;
    return stopAfter < 0 || progressReports <= stopAfter;
  }
  void runSystem(const std::vector<XStr>& argv) override {
    std::vector<std::string> copy;
    for (const XStr& a : argv) copy.push_back(a.c_str());
    systemRuns.push_back(copy);
  }

  std::vector<std::string> lines;
  std::vector<std::string> messages;
  int lastMessageFlags = -1;
  std::vector<std::string> questions;
  bool answer = true;
  std::function<void()> onConfirm;  // what happens while the question is open
  std::vector<std::string> opened;
  FileSlots fileSlots{*this};
  std::vector<int> redrawn;
  int renumbered = 0;
  std::vector<Window> shown;
  uint16_t mode = 0x0003;
  int modeSets = 0;
  int quitCalls = 0;
  int progressReports = 0;
  int stopAfter = -1;
  std::vector<std::vector<std::string>> systemRuns;
};

}  // namespace brenmarrow::test
