#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "ui/screen_handover.h"

#include <final/final.h>

namespace brenmarrow {

namespace {

void writeAll(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace

void leaveFullScreen() {
  std::fflush(stdout);  // what FINAL CUT buffered goes first
  writeAll("\033[0m\033[?1000l\033[?1002l\033[?1015l\033[?1006l\033[?25h\033[?1l\033>\033[?1049l");
  finalcut::FTermios::restoreTTYsettings();
}

void enterFullScreen() { writeAll("\033[?1049h\033[?1h\033=\033[?1000;1002;1015;1006h\033[?25l\033[2J"); }

void suspendToShell() {
  const termios uiSettings = finalcut::FTermios::getTTY();
  leaveFullScreen();
  // The whole job stops, as a shell's Ctrl-Z would stop it; the call
  // returns once the shell continues it (fg).
  struct sigaction byDefault {}, saved {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &saved);
  kill(0, SIGTSTP);
  sigaction(SIGTSTP, &saved, nullptr);
  // setRawMode() would do nothing: FINAL CUT believes raw mode is still on.
  finalcut::FTermios::setTTY(uiSettings);
  enterFullScreen();
}

}  // namespace brenmarrow
