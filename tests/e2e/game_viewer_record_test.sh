#!/usr/bin/env bash
# "+ Offset" in a game window offers the offset viewer's focused offset as
# "= <offset>"; the label typed in front makes the new line, written to
# dudiza_d.ini at once. Edit changes a line and, in the games window, a
# game's name, which an open window of that game takes as its title.
. "$(dirname "$0")/lib.sh"
bm_setup
games_window() { bm_window_menu "Game viewer" Up Enter; }
expect_table() { bm_wait_file "$BM_DIR/dudiza_d.ini" "$@"; }
# "qz" at 35 and at 1500.
bm_filled_save game.sav 2000 . 1500 qz 35 qz
printf '%s\n' '[Game A]' 'Gold = 1234' > "$BM_DIR/dudiza_d.ini"

bm_start game.sav
bm_wait_for "1 game.sav"
bm_type 'search 1 0x7a71'
bm_keys Enter
bm_wait_for "│ 35        │"
# The offset viewer's list: Down to 1500.
bm_window_menu "Offsets" f
bm_keys Down

games_window
bm_keys Enter
bm_wait_active "Game A"
bm_alt o
bm_wait_for "Label = offset"
bm_wait_for "= 1500"
bm_keys Home
bm_type 'Ammo '
bm_keys Enter
bm_wait_for "│ Ammo = 1500"
expect_table '[Game A]' 'Gold = 1234' 'Ammo = 1500'

# Edit the new (focused) line: the request starts with its written form.
bm_alt e
bm_wait_for "Label = offset"
bm_wait_for "Ammo = 1500"
bm_keys End BSpace BSpace BSpace BSpace
bm_type '1501'
bm_keys Enter
bm_wait_for "│ Ammo = 1501"
expect_table '[Game A]' 'Gold = 1234' 'Ammo = 1501'

# Rename the game in the games window; its open window follows.
games_window
bm_alt e
bm_wait_for "Game name"
bm_keys End BSpace BSpace BSpace
bm_type ' Z]'
bm_keys Enter
bm_wait_for "│ [Game Z]"
expect_table '[Game Z]' 'Gold = 1234' 'Ammo = 1501'
bm_wait_for " Game Z"  # the title; the row reads "[Game Z]"
bm_expect_not " Game A"

bm_keys M-x
bm_wait_exit 0
bm_pass
