// The one way the headless core reaches everything that is not core: the
// screen, the file windows, the user. The full-screen program implements it
// on FINAL CUT; brenmarrow-batch implements it on standard input and output.
#pragma once

#include <cstdint>
#include <vector>

#include "core/support/xstr.h"

namespace brenmarrow {

class FileSlots;
class HexFile;

// Message window placement flags.
enum MessageFlags : int {
  msgCentered = 0x0001,  // centred on the desktop
  msgTopLeft = 0x0002,   // in the top left corner
  // 0: near the mouse (centred while no mouse position has been seen)
};

// How far a long search or comparison has come.
struct PassProgress {
  int64_t done = 0;   // offsets of the range examined so far
  int64_t total = 0;  // offsets in the whole range
  int64_t found = 0;  // offsets recorded so far
};

enum class Window { ConsoleInput, ConsoleOutput, About, OffsetViewer, GameViewer };

// The 8x8-font bit of the screen mode word: the many-lines mode.
constexpr uint16_t smFont8x8 = 0x0100;

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Appends one line to the console log.
  virtual void log(const XStr& line) = 0;
  // A text window with an OK button.
  virtual void message(const XStr& text, const XStr& title, int flags) = 0;
  // A yes/no question; true only for yes.
  virtual bool confirm(const XStr& question) = 0;

  // Opens a file into a slot: slot 0 means the next free one, an empty name
  // asks the user for one. Reports every outcome itself.
  virtual void openFile(const XStr& name, int slot) = 0;
  // The files of the slots.
  virtual FileSlots& slots() = 0;
  // The file shown in slot 1..9, or null when the slot holds none.
  HexFile* fileOf(int slot);
  // The slot of the file window that has (or last had) the focus; 0 when
  // there is none.
  virtual int currentSlot() { return 0; }
  // Every window showing file shows its bytes anew (after a put, or when
  // the file changed on disk).
  virtual void redrawFile(const HexFile& file) = 0;

  virtual void showWindow(Window window) = 0;
  // The help text of the command topic (every command when topic is
  // empty), one line each; a screen shows it in a window with the keys
  // besides, elsewhere it goes into the log.
  virtual void showHelp(const XStr& topic, const std::vector<XStr>& lines) {
    (void)topic;
    for (const XStr& line : lines) log(line);
  }
  virtual uint16_t screenMode() = 0;
  virtual void setScreenMode(uint16_t mode) = 0;
  virtual void quit() = 0;
  // Called by a running pass after every slice of its range (often: it
  // must return quickly); false stops the pass, which then keeps the lists
  // as they were before it.
  virtual bool passProgress(const PassProgress&) { return true; }

  // Runs a program with its arguments (never through a shell), with the
  // screen given back while it runs.
  virtual void runSystem(const std::vector<XStr>& argv) = 0;
};

}  // namespace brenmarrow
