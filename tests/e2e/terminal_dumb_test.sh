#!/usr/bin/env bash
# On a terminal that cannot move its cursor (TERM=dumb, a hard-copy one) the
# full-screen program draws nothing: it says why on standard error, points
# to brenmarrow-batch and ends with status 1. A TERM without a description
# is still driven (as an ANSI terminal).
. "$(dirname "$0")/lib.sh"
bm_setup

run_in_pane() {  # TERM value, session name
  local cmd
  cmd=$(printf '%q ' env "BRENMARROW_DIR=$BM_DIR" "TERM=$1" sh -c \
    '"$0" 2>"$1"; echo "EXIT:$?" >"$2"' "$BRENMARROW_BIN" "$BM_WORK/err-$2" "$BM_DIR/exit")
  rm -f "$BM_DIR/exit"
  bm_tmux start-server \; set-option -g remain-on-exit on \; new-session -d -s "$2" -x 80 -y 24 "$cmd"
}

for term in dumb; do
  run_in_pane "$term" "t$term"
  BM_TARGET="t$term:0.0"
  bm_wait_exit 1
  grep -qF "cannot draw its screen on this terminal (TERM=$term)" "$BM_WORK/err-t$term" ||
    bm_fail "TERM=$term: no explanation: $(cat "$BM_WORK/err-t$term")"
  grep -qF "brenmarrow-batch runs the same commands" "$BM_WORK/err-t$term" || bm_fail "TERM=$term: no pointer to the batch"
  bm_expect_not "Alt-X Exit"
done

run_in_pane no-such-terminal-type tunknown
BM_TARGET="tunknown:0.0"
bm_wait_for "Alt-X Exit"
bm_keys M-x
bm_wait_exit 0
bm_pass
