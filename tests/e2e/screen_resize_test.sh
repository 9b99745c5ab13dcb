#!/usr/bin/env bash
# Terminal resizes: shrinking to 6 rows and growing back, a terminal of a
# single cell, storms of quick resizes down to 1x1, and a start at 6 rows
# leave the program answering keys and idle (CPU read from /proc); after a
# shrink and a grow every window is back at its place and size. The console
# input and the game viewer (buttons with shadows) are on the screen.
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/small.bin"
printf '%s\n' '[Game A]' 'Gold = 1234' > "$BM_DIR/dudiza_d.ini"

# Back to the full 80x50 terminal, once its status line is drawn again.
full_size() {
  bm_tmux resize-window -t bm -x 80 -y 50
  bm_wait_cells 50 2 11 "Alt-X Exit"
}
# Answers a typed command: its echo shows in the console output (F8 brings
# it to the front), and the keyboard goes back to the command line.
answers() {
  bm_type "print $1"
  bm_keys Enter F8
  bm_wait_for "> print $1"
  bm_window_menu "Command line" i
}
# The screen once Ctrl-L has redrawn it: two reads in a row agree.
layout() {
  local end=$((SECONDS + BM_TIMEOUT)) last="" now
  bm_keys C-l
  sleep 0.3
  now=$(bm_screen)
  until [ "$now" = "$last" ]; do
    [ $SECONDS -le $end ] || bm_fail "the screen does not settle"
    sleep 0.3
    last=$now
    now=$(bm_screen)
  done
  printf '%s\n' "$now"
}
# expect_layout WHAT: the screen, redrawn, is the one saved in $before.
expect_layout() {
  local end=$((SECONDS + BM_TIMEOUT)) after
  bm_keys C-l
  after=$(bm_screen)
  until [ "$after" = "$before" ]; do
    if [ $SECONDS -gt $end ]; then
      diff <(echo "$before") <(echo "$after") >&2
      bm_fail "the layout changed after $1"
    fi
    sleep 0.2
    after=$(bm_screen)
  done
}

bm_start small.bin
bm_wait_for "1 small.bin"
bm_wait_active "Command line"
pid=$(bm_program_pid)
answers 0
before=$(layout)

bm_tmux resize-window -t bm -x 80 -y 6
sleep 0.5
bm_expect_idle "$pid"
full_size
bm_expect_idle "$pid"
expect_layout "80x6 and back"

# A shrink to 40x10 squeezes every window; growing back restores them.
bm_tmux resize-window -t bm -x 40 -y 10
sleep 0.5
full_size
expect_layout "40x10 and back"
answers 1

# A single cell, twice (damage done at 1x1 shows at the next resize), then
# one row and one column; the layout comes back each time.
before=$(layout)
for size in "1 1" "80 50" "1 1" "80 50" "80 1" "80 50" "1 50" "80 50"; do
  set -- $size
  bm_tmux resize-window -t bm -x "$1" -y "$2"
  sleep 0.3
done
bm_wait_cells 50 2 11 "Alt-X Exit"
bm_expect_idle "$pid"
expect_layout "1x1 and back"
answers 2

# Storms of 50 quick resizes, through the smallest sizes.
for round in 1 2; do
  for i in $(seq 1 50); do
    bm_tmux resize-window -t bm -x $(((i * 37) % 120 + 1)) -y $(((i * 13) % 50 + 1))
  done
  bm_tmux resize-window -t bm -x 1 -y 1
  sleep 0.3
  bm_expect_idle "$pid"
  full_size
  answers "$((round + 2))"
done
bm_expect_idle "$pid"
bm_keys M-x
bm_wait_exit 0

# Started on a small terminal: idle, and it answers once grown. The
# start-up layout was made for the small size and stays so: the console
# output, zoomed, shows the command.
start_small_then_grow() {
  bm_tmux kill-server
  BM_COLS=$1
  BM_ROWS=$2
  bm_start small.bin
  sleep 1
  pid=$(bm_program_pid)
  bm_expect_idle "$pid"
  full_size
  bm_type "$3"
  bm_keys Enter F8
  sleep 0.3
  bm_keys F5
  bm_wait_for "> $3"
  bm_keys M-x
  bm_wait_exit 0
}
start_small_then_grow 80 6 "print 7"
# A terminal of a single cell.
start_small_then_grow 1 1 "print 8"
bm_pass
