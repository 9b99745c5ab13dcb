#!/usr/bin/env bash
# A search fills the offset viewer and focuses its list; Enter (and Alt-G, the Go
# to button) scrolls the current file window to the focused offset. Closing
# the viewer only hides it, "show ov" brings it back. After a restart the
# viewer shows the list the last run left.
. "$(dirname "$0")/lib.sh"
bm_setup
# 2000 bytes of '.', with "qz" at 1500 and at 35: rows of 7 bytes put 1500
# in the row at 1498 (0x5da) and 35 in the row at 35 (0x23).
bm_filled_save game.sav 2000 . 1500 qz 35 qz

bm_start game.sav
bm_wait_for "1 game.sav"
bm_type 'search 1 0x7a71'
bm_keys Enter
bm_wait_for "│ 35        │"
bm_wait_for "│ 1500      │"

# The keyboard stays in the console input, so the next command can be typed.
bm_type 'print 7'
bm_keys Enter
# The file window lands at a random place, maybe over the log: F8 brings the log forward.
bm_keys F8
bm_wait_for "> print 7"
# In the viewer (Window menu), the list has the focus: Down to 1500, Enter goes there.
bm_window_menu "Offsets" f
bm_keys Down Enter
bm_alt 1
bm_wait_for "│$(bm_hex_row 0x000005da "2e 2e 71 7a 2e 2e 2e") ..qz...   ▲"
# Back in the viewer through the Window menu, Up to 35 and Alt-G.
bm_window_menu "Offsets" f
bm_keys Up
bm_alt g
bm_alt 1
bm_wait_for "│$(bm_hex_row 0x00000023 "71 7a 2e 2e 2e 2e 2e") qz.....   ▲"

# The status line's close item (Alt-F3) on the viewer.
bm_window_menu "Offsets" f
row=$(bm_screen | grep -n "Alt-F3 Close" | cut -d: -f1)
col=$(bm_row "$row" | awk '{ print index($0, "Alt-F3 Close") + 1 }')
bm_click "$col" "$row"
bm_wait_gone "Offsets"
bm_window_menu "Command line" i
bm_type 'show ov'
bm_keys Enter
bm_wait_for "Offsets"
bm_wait_for "│ 35        │"
bm_wait_for "│ 1500      │"

bm_keys M-x
bm_wait_exit 0

# The current list stays on disk: the next run shows it at once.
bm_tmux kill-session -t bm
bm_start
bm_wait_for "│ 35        │"
bm_wait_for "│ 1500      │"  # the start-up screen is drawn from the top
bm_keys M-x
bm_wait_exit 0
bm_pass
