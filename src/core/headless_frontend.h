// A frontend without a screen, for brenmarrow-batch and the tests: log lines
// and message windows become lines of an output stream (bytes a terminal
// would misread written as escapes), a question is logged with its fixed
// answer, the file dialog counts as cancelled, and what only
// acts on the screen does nothing.
#pragma once

#include <cstdio>

#include "core/file_slots.h"
#include "core/frontend.h"
#include "core/hex_file.h"

namespace brenmarrow {

class HeadlessFrontend : public Frontend {
 public:
  // answerYes: the answer to every yes/no question.
  HeadlessFrontend(std::FILE* output, bool answerYes);

  void log(const XStr& line) override;
  // The title line, then the text up to its last line feed (what a message
  // window shows).
  void message(const XStr& text, const XStr& title, int flags) override;
  bool confirm(const XStr& question) override;
  bool answersYesUnasked() const override { return yes; }

  bool openFile(const XStr& name, int slot) override;
  FileSlots& slots() override { return fileSlots; }
  void redrawFile(const HexFile&) override {}

  // The about window is a message window; the others are screen only.
  void showWindow(Window window) override;
  uint16_t screenMode() override { return mode; }
  void setScreenMode(uint16_t newMode) override { mode = newMode; }
  void quit() override { quitAsked = true; }
  void runSystem(const std::vector<XStr>& argv) override;
  // False once a stop signal arrived (core/stop_signals.h).
  bool passProgress(const PassProgress& progress) override;

  bool quitRequested() const { return quitAsked; }

 private:
  std::FILE* out;
  bool yes;
  bool quitAsked = false;
  uint16_t mode = 0x0003 | smFont8x8;  // colour, 80 columns, many lines
  FileSlots fileSlots{*this};
};

}  // namespace brenmarrow
