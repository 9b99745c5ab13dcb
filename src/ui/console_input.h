// The console input window: a one-line edit field for a command, a button
// that opens the list of earlier lines, and the Run button. Enter in the
// line or the Run button hands the line to the console as typed by the
// user and empties the field; Up and Down step through earlier lines the
// way a shell does.
#pragma once

#include <functional>
#include <vector>

#include "core/support/xstr.h"
#include "ui/window.h"

#include <final/final.h>

namespace brenmarrow {

// Earlier lines, oldest first, without repeats (a line used again moves to
// the end). Shared by every line edit of the same history.
class LineHistory {
 public:
  static constexpr std::size_t maxEntries = 50;

  void remember(const finalcut::FString& line);
  const std::vector<finalcut::FString>& entries() const { return lines; }

 private:
  std::vector<finalcut::FString> lines;
};

// A line edit whose Up and Down keys recall earlier lines of its history.
class THistoryLineEdit final : public finalcut::FLineEdit {
 public:
  THistoryLineEdit(LineHistory& history, finalcut::FWidget* parent);

  // Stores the current text in the history and starts recall afresh.
  void remember();
  // Sets the text (as if recalled) and puts the cursor at its end.
  void recall(const finalcut::FString& line);

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;

 private:
  LineHistory& history;
  std::size_t pos = 0;  // recall position; entries().size() = the fresh line
  finalcut::FString fresh;  // what was typed before recalling started
};

class TConsoleInput final : public TWindow {
 public:
  static constexpr std::size_t maxLineLength = 200;

  // run: called with the text when the user runs a line.
  TConsoleInput(finalcut::FWidget* desktop, const Rect& bounds, std::function<void(const XStr&)> run);

  THistoryLineEdit& line() { return input; }
  // Runs the line as typed and empties the field (the button's command).
  void enter();

 protected:
  void adjustSize() override;

 private:
  void layout();
  void pickFromHistory();

  std::function<void(const XStr&)> run;
  LineHistory history;
  THistoryLineEdit input;
  finalcut::FButton historyButton;
  finalcut::FButton runButton;
};

}  // namespace brenmarrow
