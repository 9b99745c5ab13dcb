#!/usr/bin/env bash
# Closing a file window frees its slot at once: a command naming the slot
# reports it empty, and the next open takes the slot again.
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'first file.....' > "$BM_WORK/a.sav"
printf 'second file....' > "$BM_WORK/b.sav"
bm_start a.sav
bm_wait_for "1 a.sav"
bm_keys M-1
bm_wait_active "1 a.sav"  # or Alt-F3 closes the window that had the focus
bm_keys M-F3
bm_wait_gone "1 a.sav"

# The focus went back to a remaining window; put it in the console input.
bm_window_menu "Command line" i
bm_type 'search 1 5'
bm_keys Enter
bm_keys F8
bm_wait_for 'File slot 1 ("1") holds no open file.'

bm_window_menu "Command line" i
bm_type 'open b.sav'
bm_keys Enter
bm_wait_for "1 b.sav"
bm_wait_for "│$(bm_hex_row 0x00000000 "73 65 63 6f 6e 64 20") second    ▲"

bm_keys M-x
bm_wait_exit 0
bm_pass
