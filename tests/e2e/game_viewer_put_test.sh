#!/usr/bin/env bash
# Put (or Enter) in a game window opens the put dialog at the focused line's
# offset, so a known value is written again without searching; on a line
# whose value is no offset (a comment, a number beyond 2147483647) it logs
# why and does nothing. An offset wider than the dialog's field is handed
# over whole, never cut.
. "$(dirname "$0")/lib.sh"
bm_setup
games_window() { bm_window_menu "Game viewer" Up Enter; }
close_game_window() { bm_wait_active "Hero"; bm_keys M-F3; bm_wait_gone "│ Gold = 3"; }
bytes() { od -An -tx1 -j "$1" -N "$2" "$BM_WORK/game.sav" | tr -d ' \n'; }
bm_settings "ConfirmPut=0"
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/game.sav"
printf '%s\n' '[Hero]' 'Gold = 3' '; note' 'Big = 4294967396' 'Ten = 1500000000' > "$BM_DIR/dudiza_d.ini"

bm_start game.sav
bm_wait_for "1 game.sav"
games_window
bm_keys Enter
bm_wait_active "Hero"
bm_wait_for "│ Gold = 3"
# The comment: Put does nothing but log why; the log line shows once the
# key was handled.
bm_keys Down Enter
bm_keys F8
bm_wait_for "Nothing put: this line holds no offset"
bm_expect_not "Data size"
games_window
bm_keys Enter
bm_wait_active "Hero"
# Gold: the dialog opens at its offset.
bm_keys Up Enter
bm_wait_for "Data size"
bm_wait_for "Offset     3 "
bm_type "0x5a"
bm_keys Enter
bm_wait_gone "Data size"
# One game window at a time: its title is the one to find.
close_game_window
bm_keys F8
bm_wait_for "* put 1 3 0x5a"
[ "$(bytes 0 5)" = "4142435a45" ] || bm_fail "the put did not write Z at 3: $(bytes 0 5)"

# Beyond the greatest offset: no dialog, and the log says why (the value
# would have wrapped to offset 100).
games_window
bm_keys Enter
bm_wait_active "Hero"
bm_keys Down Down Enter
bm_keys F8
bm_wait_for '"4294967396" is not an offset'
bm_expect_not "Data size"
games_window
bm_keys Enter
bm_wait_active "Hero"
close_game_window
# Ten digits: the whole offset reaches the put command.
games_window
bm_keys Enter
bm_wait_active "Hero"
bm_keys Down Down Down Enter
bm_wait_for "Data size"
bm_keys Enter
bm_wait_gone "Data size"
bm_keys F8
bm_wait_for "* put 1 1500000000 0x5a"

bm_keys M-x
bm_wait_exit 0
bm_pass
