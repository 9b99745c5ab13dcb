#!/usr/bin/env bash
# Start-up: the four windows at their start-up rectangles, the banner at the
# bottom of the console log, which holds exactly 36 lines (30 empty ones and
# the 6 banner lines), and the console input has the focus at once.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_start

bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"
row_has() { bm_wait_row "$1" "$2"; }
row_has 1 " ≡  File  Commands  Window"
row_has 3 "Console"           # output (1,1)-(80,15): title bar on screen row 3
row_has 18 "Command line"     # input (1,16)-(50,23)
row_has 22 "Offsets"          # offset viewer (50,20)-(80,35)
row_has 32 "Game viewer"      # game viewer (1,30)-(35,45)
row_has 50 "Alt-X Exit  Alt-F3 Close  F8 Console"
# The banner fills the last six rows of the log view (rows 10..15).
row_has 10 "[...]"
row_has 11 "Brenmarrow v0.23 beta"
row_has 12 "May 22 1999"
row_has 13 "brenmarrow@example.org"
row_has 14 "https://brenmarrow.example.org/"
row_has 15 "[...]"

# Zoomed, the log view has room for all of it: 30 empty rows, the banner,
# then nothing.
bm_keys S-F6   # the output window comes before the focused input window
bm_wait_active "Console"
bm_keys F5
bm_wait_for "Console                                   ♦"
row_has 34 "[...]"
row_has 35 "Brenmarrow v0.23 beta"
row_has 39 "[...]"
# The rows are drawn from the top: once the zoomed window's bottom edge
# shows, the rows above it are all there.
row_has 49 "└"
for r in $(seq 4 33); do
  [ -z "$(bm_row "$r" | tr -d '│▲▼ ')" ] || bm_fail "log row $((r - 3)) is not empty"
done
[ -z "$(bm_row 40 | tr -d '│▲▼ ')" ] || bm_fail "the log has more than 36 lines"
bm_keys F5
bm_wait_gone "♦"

# F6 goes back to the input window, which takes typed lines again.
bm_keys F6
bm_wait_active "Command line"
bm_type "print 7"
bm_keys Enter
bm_wait_for "> print 7"
bm_keys M-x
bm_wait_exit 0
bm_pass
