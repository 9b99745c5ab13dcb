#!/usr/bin/env bash
# The games window lists the games of dudiza_d.ini in the program
# directory, and never the lines before the first game; opening a game shows
# its lines (comments and blank lines too) in a window titled with its name.
# Closing the games window only hides it: shown again, it keeps its list and
# its focused row.
. "$(dirname "$0")/lib.sh"
bm_setup
# The games window is the Window menu's last entry.
games_window() { bm_window_menu "Game viewer" Up Enter; }

printf '%s\n' '; lines before any game' 'Orphan = 5' '[Game A]' 'Gold = 1234' '; note' '' '[Game B]' 'Lives = 77' \
  > "$BM_DIR/dudiza_d.ini"

bm_start
bm_wait_for "│ [Game A]"
bm_wait_for "│ [Game B]"  # the start-up screen is drawn from the top
bm_expect_not "Orphan"
bm_expect_not "lines before any game"

games_window
bm_keys Enter
bm_wait_active "Game A"
bm_wait_for "│ Gold = 1234"
bm_wait_for "│ ; note"
bm_expect_not "Lives = 77"
bm_expect_not "Orphan"

# The second game, through the Open button.
games_window
bm_keys Down
bm_alt o
bm_wait_active "Game B"
bm_wait_for "│ Lives = 77"

# Alt-F3 closes the game window for good, and only hides the games window;
# the menu shows it again with Game B still focused.
bm_alt F3
bm_wait_gone "Lives = 77"
games_window
bm_alt F3
bm_wait_gone "│ [Game A]"
games_window
bm_wait_for "│ [Game A]"
bm_alt o
bm_wait_active "Game B"
bm_wait_for "│ Lives = 77"

bm_keys M-x
bm_wait_exit 0
bm_pass
