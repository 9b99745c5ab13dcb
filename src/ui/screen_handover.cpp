#include <fcntl.h>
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

// The parent of process pid, or 0 when it cannot be read. Read into a
// buffer of its own: nothing here allocates.
pid_t parentOf(pid_t pid) {
  char path[32];
  std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char stat[512];
  const ssize_t n = ::read(fd, stat, sizeof stat - 1);
  ::close(fd);
  if (n <= 0) return 0;
  stat[n] = '\0';
  const char* nameEnd = std::strrchr(stat, ')');  // the command name may hold spaces and parentheses
  char state = 0;
  int parent = 0;
  if (!nameEnd || std::sscanf(nameEnd + 1, " %c %d", &state, &parent) != 2) return 0;
  return static_cast<pid_t>(parent);
}

}  // namespace

bool jobCanStop() {
  // The first ancestor outside the program's process group: a shell with
  // job control that can continue the job is in the same session. Without
  // one the group is orphaned and the kernel drops SIGTSTP, so the
  // terminal must not be handed over for nothing.
  const pid_t group = getpgrp();
  const pid_t session = getsid(0);
  pid_t pid = getpid();
  for (int depth = 0; depth < 64 && pid > 1; ++depth) {
    const pid_t parent = parentOf(pid);
    if (parent <= 0) return false;
    if (getpgid(parent) != group) return getsid(parent) == session;
    pid = parent;
  }
  return false;
}

void leaveFullScreen() {
  std::fflush(stdout);  // what FINAL CUT buffered goes first
  writeAll("\033[0m\033[?1000l\033[?1002l\033[?1015l\033[?1006l\033[?25h\033[?1l\033>\033[?1049l");
  finalcut::FTermios::restoreTTYsettings();
}

void enterFullScreen() { writeAll("\033[?1049h\033[?1h\033=\033[?1000;1002;1015;1006h\033[?25l\033[2J"); }

bool suspendToShell() {
  // While the terminal is handed over its signal keys are live: a Ctrl-C
  // or Ctrl-\ arriving then raises SIGINT or SIGQUIT in the whole group,
  // and the toolkit's SIGQUIT handler aborts. So it is handed over only
  // when the job really stops and the shell takes the keys.
  if (!jobCanStop()) return false;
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
  return true;
}

}  // namespace brenmarrow
