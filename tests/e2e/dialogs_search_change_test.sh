#!/usr/bin/env bash
# The search dialog's Change choice puts a change word in place of the typed
# value: after a snapshot, choosing "decreased" with the mouse and typing 5
# searches for values that fell by 5 since; Alt-V goes back to the typed value.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_filled_save game.sav 2000 . 35 d

bm_start game.sav
bm_wait_for "1 game.sav"
bm_type "snapshot 1"
bm_keys Enter
bm_keys F8
bm_wait_for "Snapshot of file 1 taken"

bm_keys F7
bm_wait_for "Change"
row=$(bm_screen | grep -n "decreased" | tail -1 | cut -d: -f1)
col=$(bm_row "$row" | python3 -c 'import sys; print(sys.stdin.read().index("decreased") + 1)')
bm_click "$col" "$row"
bm_wait_read
bm_alt d
bm_type "5"
bm_keys Enter
bm_keys F8
bm_wait_for "* search 1 decreased=5 alignment=1 start=0 stop=0"

# Opened again the choice stays; Alt-V takes the typed value again.
bm_keys F7
bm_wait_for "Change"
bm_alt v
bm_keys Enter
bm_wait_for "* search 1 5 alignment=1 start=0 stop=0"
bm_keys M-x
bm_wait_exit 0
bm_pass
