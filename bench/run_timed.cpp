// Runs a command and writes what it cost to a file: its peak resident set
// (KiB) and its processor time, user and system together (microseconds),
// from the kernel's account of the child. On a machine shared with other
// work the processor time, unlike the wall clock, does not count the time
// spent waiting for a processor. Exits with the command's status.
//
// Usage: run_timed OUTFILE COMMAND [ARG...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTFILE COMMAND [ARG...]\n", argv[0]);
    return 2;
  }
  pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  struct rusage use;
  if (wait4(child, &status, 0, &use) != child) {
    std::perror("wait4");
    return 2;
  }
  long long cpu = (long long)use.ru_utime.tv_sec * 1000000 + use.ru_utime.tv_usec +
                  (long long)use.ru_stime.tv_sec * 1000000 + use.ru_stime.tv_usec;
  FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 2;
  }
  std::fprintf(out, "%ld %lld\n", use.ru_maxrss, cpu);
  std::fclose(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
