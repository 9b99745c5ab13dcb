// The command interpreter: splits a console line into words, recognises the
// command, parses its options and runs it or hands it to an engine. It
// reports only through the frontend (log lines and message windows).
#pragma once

#include <cstdint>
#include <memory>

#include "core/engine/put_width.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class Frontend;
class HexFile;
class OffsetRecorder;
struct Settings;

// What became of a command line, from best to worst. A handler says how
// its command ended through Interpreter::refuse/refusef (the line cannot be
// run as written), fail/failf (it was run and did not do its work) or
// note (e.g. Declined when the user answered No, after the log said so);
// saying nothing means Done. The slot, option and command-word checks of
// the interpreter note their refusals themselves. brenmarrow-batch ends
// with a status of its own when a line of its run ended worse than Done.
enum class CommandOutcome { Done, Declined, Refused, Failed };

// Option state of the last command that parsed options.
struct Options {
  int16_t optAnd = 0;
  int16_t optMotorola = 0;
  int16_t optRaw = 0;  // put: write into a file that looks compressed but was opened raw
  int16_t optForce = 0;  // put: write at a stale offset though no one was asked
  int16_t optStep = 1;
  int16_t optDataSize = 0;
  int32_t optStart = 0;
  int32_t optStop = 0;
  // How far from each offset of the previous list a narrowing search looks
  // for the value (0: at the offset only).
  int32_t optDrift = 0;
};

class Interpreter {
 public:
  static constexpr int maxWords = 20;
  static constexpr int logfBufferSize = 500;

  Interpreter(Frontend& frontend, OffsetRecorder& offsets, const Settings& settings);

  // A line composed by the program: echoed after language text 24, then run.
  CommandOutcome execute(const XStr& line);
  // A line typed by the user: echoed after language text 23, then run.
  CommandOutcome executeTyped(const XStr& line);
  // Runs one line to its end; the worst outcome noted while it ran (a line
  // a handler runs in turn counts towards the line that ran it).
  CommandOutcome interpret(const XStr& line);

  // Notes how the running command ended; the worst noted stands.
  void note(CommandOutcome how);
  // Logs why the command is refused, and notes Refused.
  void refuse(const XStr& line);
  template <class... Args>
  void refusef(const XStr& fmt, const Args&... args) {
    logf(fmt, args...);
    note(CommandOutcome::Refused);
  }
  // Logs why the command failed, and notes Failed.
  void fail(const XStr& line);
  template <class... Args>
  void failf(const XStr& fmt, const Args&... args) {
    logf(fmt, args...);
    note(CommandOutcome::Failed);
  }

  void log(const XStr& line);
  // printf-style into a 500-byte line; longer results are cut.
  template <class... Args>
  void logf(const XStr& fmt, const Args&... args) {
    XStr line = XStr::format(fmt, args...);
    log(line.size() >= logfBufferSize ? line.substr(0, logfBufferSize - 1) : line);
  }

  void tokenize(const XStr& line);
  // Sets the option members from word `first` on and logs the option report.
  // False after a log line when a word there is no option, or an option's
  // value is refused (a number out of its range, a data size no row of the
  // value kinds table has); the command then ends.
  bool parseOptions(int first);
  // Every word from first on is an option word; else logs the known ones.
  bool knownOptionsOnly(int first);
  // text is a number from low to high; else logs the option's range.
  bool numberOption(const char* name, const XStr& text, int64_t low, int64_t high, int64_t& value);
  bool hasFlag(const XStr& key, int first) const;
  XStr optionValue(const XStr& key, int first, const XStr& def) const;
  // The file of the slot a (lower-case) word names, or null after a log line.
  HexFile* slotFile(const XStr& word);
  // The slot number a word names (1..9), or 0 after a log line.
  int slotNumber(const XStr& word);

  Frontend& frontend;
  OffsetRecorder& offsets;
  const Settings& settings;

  XStr words[maxWords];
  int16_t wordCount = 0;
  int16_t helpAsked = 0;
  // The slot of the file the last command named: 0 before any, and once
  // that file was closed.
  int lastNamedSlot() const;
  // Forgets which file the last command named (as at start).
  void forgetLastNamed() { lastNamed.reset(); }
  Options options;
  // What the passes of this run found, for the width of a later put.
  RunFindings findings;

 private:
  void runLine(const XStr& line);

  CommandOutcome outcome = CommandOutcome::Done;  // of the line being run
  std::weak_ptr<HexFile> lastNamed;
};

// The option words every command knows, as an unknown option's message lists them.
XStr optionWordsText();

}  // namespace brenmarrow
