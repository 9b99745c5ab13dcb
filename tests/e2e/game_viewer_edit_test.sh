#!/usr/bin/env bash
# Adding, deleting and editing games and lines through the request windows
# writes dudiza_d.ini at once, keeping the lines before the first game and
# every other line as they were. Deleting asks first while ConfirmDel is on
# (No keeps the file), and does not ask when it is off. An open game window
# follows its game when the games window changes the table.
. "$(dirname "$0")/lib.sh"
bm_setup
games_window() { bm_window_menu "Game viewer" Up Enter; }
expect_table() { bm_wait_file "$BM_DIR/dudiza_d.ini" "$@"; }

printf '%s\n' '; top' '[Game A]' 'Gold = 1234' '; note' '' '[Game B]' 'Lives = 77' > "$BM_DIR/dudiza_d.ini"
bm_start
bm_wait_for "│ [Game A]"

# A game added while Game A is focused goes after Game A's last line.
games_window
bm_alt a
bm_wait_for "Game name"
bm_type 'Game X'
bm_keys Enter
bm_wait_for "│ [Game X]"
expect_table '; top' '[Game A]' 'Gold = 1234' '; note' '' '[Game X]' '[Game B]' 'Lives = 77'

# The new game is focused: open it, add a line to the empty game.
bm_keys Enter
bm_wait_active "Game X"
bm_alt a
bm_wait_for "Label = offset"
bm_type 'Ammo=99'
bm_keys Enter
bm_wait_for "│ Ammo = 99"
expect_table '; top' '[Game A]' 'Gold = 1234' '; note' '' '[Game X]' 'Ammo = 99' '[Game B]' 'Lives = 77'

# Delete asks; No keeps the line, Yes removes it.
bm_alt d
bm_wait_for "Really delete it?"
bm_keys n
bm_wait_gone "Really delete it?"
bm_wait_for "│ Ammo = 99"  # drawn again where the question stood
expect_table '; top' '[Game A]' 'Gold = 1234' '; note' '' '[Game X]' 'Ammo = 99' '[Game B]' 'Lives = 77'
bm_alt d
bm_wait_for "Really delete it?"
bm_keys y
bm_wait_gone "│ Ammo = 99"
expect_table '; top' '[Game A]' 'Gold = 1234' '; note' '' '[Game X]' '[Game B]' 'Lives = 77'

# Deleting Game A (with its comment and blank line) keeps the top comment;
# the Game X window still shows Game X and still adds to it.
games_window
bm_keys Up
bm_alt d
bm_wait_for "Really delete it?"
bm_keys y
bm_wait_gone "│ [Game A]"
expect_table '; top' '[Game X]' '[Game B]' 'Lives = 77'
bm_alt F3  # hides the games window: the game window is the one used last
bm_wait_active "Game X"
bm_alt a
bm_wait_for "Label = offset"
bm_type 'Keys = 3'
bm_keys Enter
bm_wait_for "│ Keys = 3"
expect_table '; top' '[Game X]' 'Keys = 3' '[Game B]' 'Lives = 77'

bm_keys M-x
bm_wait_exit 0

# With ConfirmDel off, delete asks nothing.
bm_settings "ConfirmDel = 0"
bm_tmux kill-session -t bm
bm_start
bm_wait_for "│ [Game X]"
games_window
bm_alt d
bm_wait_gone "│ [Game X]"
bm_expect_not "Really delete it?"
expect_table '; top' '[Game B]' 'Lives = 77'
bm_keys M-x
bm_wait_exit 0
bm_pass
