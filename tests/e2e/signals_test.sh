#!/usr/bin/env bash
# Signals and a vanishing terminal:
# - Ctrl-C and Ctrl-\ while "web" runs a slow opener end only the opener:
#   the program redraws, logs the opener's status and answers keys;
# - an opener that cannot be started is reported in the log;
# - SIGTERM, SIGHUP and SIGINT end the program with 128 + the signal, the
#   terminal restored and no abort;
# - with SIGHUP ignored, a terminal that goes away ends the program instead
#   of leaving it spinning.
. "$(dirname "$0")/lib.sh"
bm_setup

bin=$(readlink -f "$BRENMARROW_BIN")
# The program runs below the pane's shell: the descendant whose executable
# is the binary.
program_pid() {
  local queue next p
  queue=$(bm_tmux list-panes -t "$BM_TARGET" -F '#{pane_pid}')
  while [ -n "$queue" ]; do
    next=""
    for p in $queue; do
      [ "$(readlink -f "/proc/$p/exe" 2>/dev/null)" = "$bin" ] && { echo "$p"; return 0; }
      next="$next $(pgrep -P "$p" || true)"
    done
    queue=$(echo $next)
  done
  bm_fail "cannot find the program's process"
}

mkdir "$BM_DIR/bin"
# Each run numbers its line: the terminal's normal screen keeps the lines
# of the runs before.
cat >"$BM_DIR/bin/xdg-open" <<'SCRIPT'
#!/bin/sh
echo run >>"$BRENMARROW_DIR/opener-runs"
echo "SLOW OPENER RUNNING $(wc -l <"$BRENMARROW_DIR/opener-runs")"
exec sleep 600
SCRIPT
chmod +x "$BM_DIR/bin/xdg-open"

# The program in a process group of its own, the terminal's foreground
# group, as a job-control shell starts it: a plain wrapper shell would share
# its group and die of Ctrl-\ itself.
start_alone() {
  local cmd
  rm -f "$BM_DIR/exit"
  cmd=$(printf '%q ' env "TERM=$BM_TERM" "BRENMARROW_DIR=$BM_DIR" LANG=C.UTF-8 LC_ALL=C.UTF-8 "$@" \
    /bin/bash -c 'set -m; "$0"; echo "EXIT:$?" > "$BRENMARROW_DIR/exit"' "$BRENMARROW_BIN")
  bm_tmux -u start-server \; set-option -g remain-on-exit on \; \
    new-session -d -s bm -x "$BM_COLS" -y "$BM_ROWS" -c "$BM_WORK" "$cmd"
}

# 1. Keyboard signals reach only the opener.
start_alone "PATH=$BM_DIR/bin:$PATH"
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"
prog=$(program_pid)
run=0
for key in C-c 'C-\'; do
  run=$((run + 1))
  bm_type "web"
  bm_keys Enter
  bm_wait_for "SLOW OPENER RUNNING $run"
  bm_keys "$key"
  bm_wait_for "≡  File  Commands  Window"
done
bm_wait_for "xdg-open ended with status 130."
bm_wait_for "xdg-open ended with status 131."
kill -0 "$prog" 2>/dev/null || bm_fail "the program ended with the opener"
bm_type "print 2"
bm_keys Enter
bm_wait_for "long: 2 == 0x00000002"
bm_keys M-x
bm_wait_exit 0
bm_tmux kill-server

# SIGTERM while the opener runs reaches the opener too, and both end.
start_alone "PATH=$BM_DIR/bin:$PATH"
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"
bm_type "web"
bm_keys Enter
bm_wait_for "SLOW OPENER RUNNING"
opener=$(pgrep -P "$(program_pid)")
kill -TERM "$(program_pid)"
bm_wait_exit 143
kill -0 "$opener" 2>/dev/null && bm_fail "the opener outlived the program"
bm_tmux kill-server

# 2. No opener at all: the reason is in the log, not on the wiped screen.
mkdir "$BM_DIR/empty"
start_alone "PATH=$BM_DIR/empty"
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"
bm_type "mail"
bm_keys Enter
bm_wait_for "Cannot run xdg-open: No such file or directory."
bm_keys M-x
bm_wait_exit 0
bm_tmux kill-server

# 3. Stop signals end the program cleanly.
BM_ENV=()
for signal in TERM HUP INT; do
  bm_start
  bm_wait_for "Brenmarrow v0.23 beta"
  bm_wait_active "Command line"
  if [ "$signal" = TERM ]; then  # a modal window's own event loop ends too
    bm_keys S-F1
    bm_wait_for "CreditZ"
  fi
  kill -s "$signal" "$(program_pid)"
  bm_wait_exit "$((128 + $(kill -l "$signal")))"
  bm_wait_output "Ended by signal SIG$signal."
  bm_wait_output "Thank you for using Brenmarrow."
  bm_expect_not "Alt-X Exit"  # the screen was restored
  all=$(bm_tmux capture-pane -p -S - -t "$BM_TARGET")
  ! grep -qE "Aborted|terminate called|Program stopped" <<<"$all" || bm_fail "SIG$signal: $all"
  bm_tmux kill-server
done

# 4. SIGHUP ignored, then the terminal goes away with the tmux server.
cmd=$(printf '%q ' env "TERM=$BM_TERM" "BRENMARROW_DIR=$BM_DIR" sh -c \
  'trap "" HUP; "$0"; echo "EXIT:$?" > "$BRENMARROW_DIR/exit"' "$BRENMARROW_BIN")
rm -f "$BM_DIR/exit"
bm_tmux start-server \; new-session -d -s bm -x 80 -y 50 -c "$BM_WORK" "$cmd"
bm_wait_for "Brenmarrow v0.23 beta"
prog=$(program_pid)
bm_tmux kill-server
end=$((SECONDS + BM_TIMEOUT))
while kill -0 "$prog" 2>/dev/null && [ $SECONDS -le $end ]; do sleep 0.2; done
if kill -0 "$prog" 2>/dev/null; then
  cpu=$(ps -o %cpu= -p "$prog" || true)
  kill -9 "$prog" 2>/dev/null || true
  bm_fail "the program still runs (CPU ${cpu}%) after its terminal went away"
fi
bm_wait_exit 129
bm_pass
