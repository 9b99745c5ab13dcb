#!/usr/bin/env bash
# A click anywhere is the last mouse position that places a message window
# near the mouse: on the console input's line, on its Run button and in the
# console log, whose widgets take the click themselves.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"

long_line="1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"
notice_text="A command line holds at most 20 words."

# The too-many-words notice is 45x7; near a click at the 1-based screen
# cell (X, Y) its title row is Y - 4 and its left column X - 22, kept
# between 1 and 80 - 45 + 1. Waits for it, checks its place, closes it.
expect_notice_near() {
  local x=$1 y=$2 column row
  column=$(($1 - 22))
  [ "$column" -lt 1 ] && column=1
  [ "$column" -gt 36 ] && column=36
  row=$(($2 - 4))
  bm_wait_for "$notice_text"
  bm_wait_cells "$((row + 1))" "$column" "$((column + 1))" "┌─"
  bm_wait_row "$row" "Request"
  bm_keys Enter
  bm_wait_gone "$notice_text"
}

# On the input line (screen row 20), then the line is typed and run.
bm_click 30 20
bm_type "$long_line"
bm_keys Enter
expect_notice_near 30 20
bm_wait_active "Command line"

# On the Run button (screen row 22), which runs the typed line.
bm_type "$long_line"
bm_click 25 22
expect_notice_near 25 22

# In the console log (screen row 9), which takes the click and leaves the
# keyboard in the line. The line is typed at once: an Alt key read together
# with a mouse report is lost, and nothing on the screen tells that the
# click was taken.
bm_click 60 9
bm_type "$long_line"
bm_keys Enter
expect_notice_near 60 9

bm_keys M-x
bm_wait_exit 0
bm_pass
