#!/usr/bin/env bash
# Message windows size and place themselves from their text: the about
# window centred, credits centred, the too-many-words notice near the last
# mouse position; Enter and Esc close them.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"

# About: 5 lines, the longest 36 characters wide -> W = 39, H = 10, centred
# at x = (80 - 39) / 2 = 20, y = (48 - 10) / 2 = 19: screen column 21, row 21.
bm_type "about"
bm_keys Enter
bm_wait_for "* show about"
bm_wait_for "About Brenmarrow"
# The title bar has no control-menu button; the frame's corner below it.
bm_wait_cells 21 21 23 "   "
bm_wait_cells 22 21 22 "┌─"
bm_wait_row 21 "About Brenmarrow"
# The lines and the button come with the title, in the rows below it.
bm_wait_for "English texts of Apr 1 1999"
bm_wait_for "https://brenmarrow.example.org/"
bm_wait_for "OK"
bm_keys Enter
bm_wait_gone "About Brenmarrow"

bm_wait_active "Command line"
bm_type "thanks"
bm_keys Enter
bm_wait_for "* show creditz"
bm_wait_for "CreditZ"
bm_wait_for "and to you for using Brenmarrow."
bm_keys Escape
bm_wait_gone "CreditZ"

# Near the mouse: a click at screen cell (60, 40) (0-based 59, 39); the
# notice has 2 lines, the longer 42 wide -> W = 45, H = 7; y = 39 - 7 + 2 = 34,
# x = 59 - 22 = 37, clamped to 80 - 45 = 35: screen column 36, row 36.
bm_click 60 40
bm_wait_active "Command line"
bm_type "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"
bm_keys Enter
bm_wait_for "A command line holds at most 20 words."
bm_wait_cells 36 36 38 "   "
bm_wait_cells 37 36 37 "┌─"
bm_wait_row 36 "Request"
bm_keys Enter
bm_wait_gone "A command line holds at most 20 words."
bm_wait_for "Unknown command: 1 2 3"
bm_keys M-x
bm_wait_exit 0
bm_pass
