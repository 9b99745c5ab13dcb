#!/usr/bin/env bash
# A terminal shrunk to a single cell (or one row or column) while a menu, the
# About window or a dialog is open, keys pressed there, then grown back: the
# program lives on, draws the full screen again and answers keys. A hot key
# pressed while a drop-down is open (F10 Down Alt-1) closes the drop-down
# before it acts, so nothing stays painted over the windows.
. "$(dirname "$0")/lib.sh"
bm_setup
cp "$(dirname "$0")/../../examples/hero.sav" "$BM_WORK/"

full_size() {
  bm_tmux resize-window -t bm -x 80 -y 50
  bm_wait_cells 50 2 11 "Alt-X Exit"
}
alive() { [ ! -e "$BM_DIR/exit" ] || bm_fail "the program ended: $(cat "$BM_DIR/exit")"; }
# The program answers: Alt-W opens the Window menu, Esc closes it.
answers() {
  bm_keys M-w
  bm_wait_for "Size/Move"
  bm_keys Escape
  bm_wait_gone "Size/Move"
}

bm_start hero.sav
bm_wait_for "1 hero.sav"
bm_wait_active "Command line"

# opener, what shows once it is open, the size to shrink to, keys pressed there
cases=(
  "F10 Down|Video mode|1 1|"
  "M-w|Size/Move|1 1|Down"
  "M-Space|Video mode|1 1|F10"
  "S-F1|CreditZ|1 1|"
  "F1|Opens the menu bar|1 1|"
  "F7|Data size|1 1|"
  "M-c|Search...|80 1|Escape M-w"
  "M-f|Open...|1 50|"
  "M-w|Size/Move|2 2|F1"
)
for case in "${cases[@]}"; do
  IFS='|' read -r opener shown size keys <<<"$case"
  # shellcheck disable=SC2086
  set -- $opener
  bm_keys "$1"
  # The second key after the focus moved to the menu bar.
  [ $# -gt 1 ] && { bm_wait_read; sleep 0.3; bm_keys "$2"; }
  bm_wait_for "$shown"
  read -r columns rows <<<"$size"
  bm_tmux resize-window -t bm -x "$columns" -y "$rows"
  bm_wait_read
  # shellcheck disable=SC2086
  [ -n "$keys" ] && bm_keys $keys && bm_wait_read
  sleep 0.3
  alive
  full_size
  alive
  # Whatever is open goes with Esc (twice: a menu and what it opened).
  bm_keys Escape
  bm_wait_read
  sleep 0.3
  bm_keys Escape
  bm_wait_gone "$shown"
  answers
done

# F10 Down opens the system menu; Alt-1 goes to the file window and the
# drop-down is gone from the screen.
bm_keys F10
bm_wait_read
bm_keys Down
bm_wait_for "Video mode"
bm_keys M-1
bm_wait_gone "Video mode"
bm_wait_active "1 hero.sav"
answers

# F10 alone selects the bar; F7 runs its dialog with the bar left, and keys
# work once the dialog is gone.
bm_keys F10
bm_wait_read
sleep 0.3
bm_keys F7
bm_wait_for "Data size"
bm_keys Escape
bm_wait_gone "Data size"
answers

bm_keys M-x
bm_wait_exit 0
bm_pass
