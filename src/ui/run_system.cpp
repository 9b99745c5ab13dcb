// System headers first: <final/final.h> breaks <sys/wait.h>.
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "core/stop_signals.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/run_system.h"
#include "ui/screen_handover.h"

#include <final/final.h>

namespace brenmarrow {

namespace {

// A stop signal meanwhile is passed on once (the other program would
// otherwise keep Brenmarrow from ending), and the wait goes on.
int waitFor(pid_t pid) {
  // Retries waitpid for as long as a signal interrupts it, and any other failure gives 127. A
  // normal exit gives its own status, a child ended by signal 15 gives 143, and anything else
  // gives 127.
  int status = 0;
  bool passedOn = false;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 127;
    // Only the first interruption after a stop signal forwards that signal; later interruptions
    // just wait again.
    if (stopSignal() != 0 && !passedOn) {
      kill(pid, stopSignal());
      passedOn = true;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 127;
}

// The errno the child sent when execvp failed, or 0 when the pipe closed
// on a successful exec (it is close-on-exec).
int startErrorOf(int reportRead) {
  // A short read or end of file, which is what happens when exec closes the write end, means the
  // program started. An interrupted read is retried.
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(reportRead, &error, sizeof error);
    if (got == static_cast<ssize_t>(sizeof error)) return error;
    if (got < 0 && errno == EINTR) continue;
    return 0;
  }
}

// Resets SIGINT and SIGQUIT to their defaults and clears the inherited signal mask, so the program
// gets them normally. If exec fails, its errno goes up the report pipe before _exit(127).
[[noreturn]] void execInChild(char* const* args, int reportWrite) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGINT, &byDefault, nullptr);
  sigaction(SIGQUIT, &byDefault, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execvp(args[0], args);
  const int error = errno;
  if (reportWrite >= 0) {
    const ssize_t sent = ::write(reportWrite, &error, sizeof error);
    (void)sent;
  }
  _exit(127);
}

// Ignores SIGINT and SIGQUIT for as long as it lives and restores the saved actions when it leaves
// scope. It cannot be copied, so the restore happens once.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &savedInterrupt);
    sigaction(SIGQUIT, &ignore, &savedQuit);
  }
  ~KeyboardSignalsIgnored() {
    sigaction(SIGINT, &savedInterrupt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction savedInterrupt {};
  struct sigaction savedQuit {};
};

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv) {
  ProgramRun run;
  // An empty argv reports ENOENT without leaving the full screen.
  if (argv.empty()) {
    run.startError = ENOENT;
    return run;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int report[2] = {-1, -1};
  // Without the pipe the run still goes ahead, but startError stays 0 and a failed exec shows only
  // as status 127.
  if (pipe2(report, O_CLOEXEC) != 0) report[0] = report[1] = -1;

  // The UI's terminal settings are saved before the screen is given back, so the same settings can
  // be put back afterwards.
  const termios uiSettings = finalcut::FTermios::getTTY();
  leaveFullScreen();
  {
    // The signals are ignored before fork and only restored after the wait, so Ctrl-C at any point
    // in between reaches only the child.
    const KeyboardSignalsIgnored keyboardSignalsIgnored;
    const pid_t pid = fork();
    if (pid == 0) execInChild(args.data(), report[1]);
    // The parent closes its write end straight away; otherwise its read would never see end of
    // file after a successful exec.
    if (report[1] >= 0) close(report[1]);
    if (pid < 0) {
      run.startError = errno;
    } else {
      // Read before the wait, because it returns as soon as exec succeeds or fails.
      if (report[0] >= 0) run.startError = startErrorOf(report[0]);
      run.status = waitFor(pid);
    }
    if (report[0] >= 0) close(report[0]);
  }

  // setRawMode() would do nothing: FINAL CUT believes raw mode is still on.
  finalcut::FTermios::setTTY(uiSettings);
  enterFullScreen();
  if (auto* app = finalcut::FApplication::getApplicationObject()) app->redraw();
  return run;
}

// A start error takes precedence over the status. Status 0 with no start error gives the empty
// text, which tells the caller there is nothing to log.
XStr runReport(const std::string& program, const ProgramRun& run) {
  if (run.startError != 0)
    return XStr::format(lngStr(txt::cannotRunProgram), XStr(program.c_str()), XStr(std::strerror(run.startError)));
  if (run.status != 0) return XStr::format(lngStr(txt::programEndedWithStatus), XStr(program.c_str()), run.status);
  return XStr();
}

}  // namespace brenmarrow
