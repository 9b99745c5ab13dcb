#!/usr/bin/env bash
# Exhausted memory ends the program with its message and status 3 on a
# terminal that has been given back (normal screen, line discipline on),
# not over the windows. A preloaded malloc that fails for good once the
# process gets SIGUSR1 stands in for the exhausted heap.
. "$(dirname "$0")/lib.sh"
bm_setup
cat >"$BM_DIR/failing_malloc.c" <<'C'
#include <signal.h>
#include <stddef.h>
extern void* __libc_malloc(size_t);
static volatile sig_atomic_t failing;
static void startFailing(int sig) { (void)sig; failing = 1; }
__attribute__((constructor)) static void setUp(void) { signal(SIGUSR1, startFailing); }
void* malloc(size_t n) { return failing ? NULL : __libc_malloc(n); }
C
${CC:-cc} -shared -fPIC -O1 -o "$BM_DIR/failing_malloc.so" "$BM_DIR/failing_malloc.c"
BM_ENV=("LD_PRELOAD=$BM_DIR/failing_malloc.so")
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"
# The program runs below the pane's shell: find the descendant whose
# executable is the binary.
bin=$(readlink -f "$BRENMARROW_BIN")
prog=""
queue=$(bm_tmux list-panes -t "$BM_TARGET" -F '#{pane_pid}')
while [ -z "$prog" ] && [ -n "$queue" ]; do
  next=""
  for p in $queue; do
    [ "$(readlink -f "/proc/$p/exe" 2>/dev/null)" = "$bin" ] && prog=$p
    next="$next $(pgrep -P "$p" || true)"
  done
  queue=$(echo $next)
done
[ -n "$prog" ] || bm_fail "cannot find the program's process"
kill -USR1 "$prog"
bm_type "print 7"
bm_keys Enter
bm_wait_exit 3
bm_wait_output "i\`m very sorry - out of memory!Abnormal program termination"
# The normal screen is back: no trace of the desktop, and the message
# starts at the left edge of its line.
bm_expect_not "Alt-X Exit"
all=$(bm_tmux capture-pane -p -S - -t "$BM_TARGET")
grep -qx "i\`m very sorry - out of memory!Abnormal program termination" <<<"$all" ||
  bm_fail "the message is not on a line of its own"
bm_pass
