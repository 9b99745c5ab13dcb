// The clock side of showing a long search or comparison: when a running
// pass is worth a progress window, how often it is redrawn and how often the
// keyboard is looked at. Engines report after every slice of their range,
// so a report costs one reading of the clock on most calls. Also the text
// the window shows and the reading of keys typed meanwhile.
#pragma once

#include <chrono>
#include <cstddef>

#include "core/frontend.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class PassMeter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration showAfter = std::chrono::milliseconds(250);
  static constexpr Clock::duration redrawEvery = std::chrono::milliseconds(200);
  // Well under the 0.1 s in which Esc must stop a pass.
  static constexpr Clock::duration keysEvery = std::chrono::milliseconds(20);

  struct Due {
    bool keys = false;  // look at the keyboard now
    bool draw = false;  // show or redraw the progress now
  };

  // A report of the running pass at time now. The first report starts the
  // pass's clock, and so does one whose range differs or whose count went
  // back (a new pass that began before the end of the last one was seen).
  Due report(const PassProgress& progress, Clock::time_point now);
  // The pass is over; the next report starts a new one.
  void end();

  bool running() const { return active; }
  // Whether the pass has lasted long enough to be shown.
  bool shown() const { return visible; }

 private:
  bool active = false;
  bool visible = false;
  Clock::time_point started{};
  Clock::time_point lastKeys{};
  Clock::time_point lastDraw{};
  int64_t lastDone = 0;
  int64_t lastTotal = 0;
};

// How much of the range is done, 0 to 100 (an empty range is done).
int percentDone(const PassProgress& progress);

// "42% of the range, 1234 offsets found".
XStr progressText(const PassProgress& progress);

// Whether bytes read from the terminal end with an Esc key press: an escape
// byte with nothing after it. (An escape byte followed by more is a key's
// sequence, or Alt with a key, and is no Esc.)
bool endsWithLoneEscape(const char* bytes, std::size_t count);

enum class TypedKeys { none, others, escape, terminalGone };

// Reads and drops whatever the terminal on fd has sent so far, without
// waiting (only an escape byte at the very end waits a few milliseconds for
// the rest of its sequence). Says whether an Esc was among it, and whether
// the terminal has gone (end of file or a read error).
TypedKeys dropTypedKeys(int fd);

}  // namespace brenmarrow
