#!/usr/bin/env bash
# The README's walkthrough on the sample saves: search the gold, narrow it
# with the later save, write a new value (after the question) into the copy.
. "$(dirname "$0")/lib.sh"
bm_setup
cp "$(dirname "$0")/../../examples/hero.sav" "$(dirname "$0")/../../examples/hero-later.sav" "$BM_WORK/"
bm_start hero.sav
bm_wait_for "1 hero.sav"
bm_wait_active "Command line"

# Back to the command line, however the windows stand (a file window opens
# at a random place and may cover any part of the screen).
command_line() { bm_window_menu "Command line" i; }

bm_type "search 1 1234"
bm_keys Enter
offsets_show() {  # the offset viewer's rows, in order
  local want=$1 end=$((SECONDS + BM_TIMEOUT)) rows
  while [ $SECONDS -le $end ]; do
    rows=$(for r in $(seq 26 34); do bm_cells "$r" 66 76; done | tr -d '│' | tr -s ' ' | sed 's/^ //; s/ $//')
    [ "$rows" = "$want" ] && return 0
    sleep 0.1
  done
  bm_fail "the offset viewer shows '$rows', expected '$want'"
}
offsets_show "36 40 97"

command_line
bm_type "open hero-later.sav"
bm_keys Enter
bm_wait_for "2 hero-later.sav"
command_line
bm_type "search 2 1300 and"
bm_keys Enter
offsets_show "36"

command_line
bm_type "put 1 36 9999"
bm_keys Enter
bm_wait_for "Write into"
bm_keys y
bm_wait_gone "Write into"
end=$((SECONDS + BM_TIMEOUT))
until [ "$(od -An -tx1 -j36 -N2 "$BM_WORK/hero.sav" | tr -d ' ')" = "0f27" ]; do
  [ $SECONDS -le $end ] || bm_fail "9999 was not written at 36"
  sleep 0.1
done
[ "$(od -An -tx1 -j36 -N2 "$BM_WORK/hero-later.sav" | tr -d ' ')" = "1405" ] || bm_fail "the later save changed"
bm_keys M-x
bm_wait_exit 0
bm_pass
