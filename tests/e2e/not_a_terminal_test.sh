#!/usr/bin/env bash
# Started without a terminal on standard input or on standard output, the
# full-screen program says so on standard error and ends with status 1 at
# once, writing no screen into the pipe or file.
. "$(dirname "$0")/lib.sh"
bm_setup

expect_refusal() {  # what status
  [ "$2" = 1 ] || bm_fail "$1: exit status $2, expected 1"
  grep -qF "needs a terminal" "$BM_WORK/err" || bm_fail "$1: no explanation on standard error"
  grep -q $'\e' "$BM_WORK/out" && bm_fail "$1: escape sequences on standard output"
  return 0
}

status=0
BRENMARROW_DIR=$BM_DIR timeout 10 "$BRENMARROW_BIN" </dev/null >"$BM_WORK/out" 2>"$BM_WORK/err" || status=$?
expect_refusal "no terminal at all" "$status"

set +e
BRENMARROW_DIR=$BM_DIR timeout 10 "$BRENMARROW_BIN" </dev/null 2>"$BM_WORK/err" | cat >"$BM_WORK/out"
status=${PIPESTATUS[0]}
set -e
expect_refusal "output into a pipe" "$status"

# Standard input a terminal (a tmux pane), standard output a file.
cmd=$(printf '%q ' env "BRENMARROW_DIR=$BM_DIR" TERM=tmux-256color sh -c \
  '"$0" >"$1" 2>"$2"; echo "EXIT:$?" >"$3"' "$BRENMARROW_BIN" "$BM_WORK/out" "$BM_WORK/err" "$BM_DIR/exit")
bm_tmux start-server \; set-option -g remain-on-exit on \; new-session -d -s bm -x 80 -y 24 "$cmd"
bm_wait_exit 1
expect_refusal "output into a file" 1
bm_pass
