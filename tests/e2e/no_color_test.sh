#!/usr/bin/env bash
# NO_COLOR: the screen holds no colour at all, and what colours showed is
# shown by attributes: the menu bar and the focused row of the offset
# viewer in reverse. Without NO_COLOR the same screen has its colours.
. "$(dirname "$0")/lib.sh"
bm_setup
cp "$BRENMARROW_SOURCE/examples/hero.sav" "$BM_WORK/"

colours='\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38;5;[0-9]+|48;5;[0-9]+|38;2;[0-9;]+|48;2;[0-9;]+)(;[0-9;]*)?m'
screen_with_list() {
  bm_start hero.sav
  bm_wait_for "1 hero.sav"
  # The command line has the keyboard at start. (Which window is active
  # cannot be told by colour here.)
  bm_type "search 1 1234"
  bm_keys Enter
  bm_wait_for "Offsets (3)"
  bm_keys M-w
  bm_wait_for "Size/Move"
  bm_keys f
  bm_wait_gone "Size/Move"
  bm_tmux capture-pane -e -p -t "$BM_TARGET" >"$BM_WORK/screen"
}

BM_ENV=(NO_COLOR=1)
screen_with_list
! grep -qE $'\e'"$colours" "$BM_WORK/screen" ||
  bm_fail "colours with NO_COLOR: $(grep -oE $'\e'"$colours" "$BM_WORK/screen" | sort | uniq -c | head)"
grep -q $'\e\\[[0-9;]*7[;m]' "$BM_WORK/screen" || bm_fail "nothing in reverse with NO_COLOR"
grep -E $'\e\\[[0-9;]*7[;m][^\e]*36 ' "$BM_WORK/screen" >/dev/null || bm_fail "the focused offset 36 is not in reverse"
bm_keys M-x
bm_wait_exit 0
bm_tmux kill-server

BM_ENV=()
screen_with_list
grep -qE $'\e'"$colours" "$BM_WORK/screen" || bm_fail "no colours without NO_COLOR"
bm_pass
