// System headers first: <final/final.h> breaks <sys/wait.h>.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/run_system.h"
#include "ui/screen_handover.h"

#include <final/final.h>

namespace brenmarrow {

namespace {

int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 127;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 127;
}

}  // namespace

int runProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return 127;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  const termios uiSettings = finalcut::FTermios::getTTY();
  leaveFullScreen();

  int status = 127;
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(args[0], args.data());
    std::fprintf(stderr, "brenmarrow: cannot run %s: %s\n", args[0], std::strerror(errno));
    _exit(127);
  }
  if (pid > 0) status = waitFor(pid);

  // setRawMode() would do nothing: FINAL CUT believes raw mode is still on.
  finalcut::FTermios::setTTY(uiSettings);
  enterFullScreen();
  if (auto* app = finalcut::FApplication::getApplicationObject()) app->redraw();
  return status;
}

}  // namespace brenmarrow
