#!/usr/bin/env bash
# With the console input hidden at start-up the keyboard goes to the file
# opened last, or, with no file, to the first visible window that takes keys
# (never the console output, where nothing can be typed).
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' > "$BM_WORK/a.bin"
printf 'abcdefghijklmnopqrstuvwxyz' > "$BM_WORK/b.bin"
bm_settings "StartUpConsoleInput = no"

bm_start a.bin b.bin
bm_wait_for "2 b.bin"
bm_wait_active "2 b.bin"
bm_keys Down  # the keys reach its view: the second row comes to the top
bm_wait_for "│$(bm_hex_row 7 "68 69 6a 6b 6c 6d 6e" "hijklmn")   ▲"
bm_keys M-x
bm_wait_exit 0

bm_tmux kill-server
bm_start
bm_wait_for "Alt-X Exit"
bm_wait_active "Offsets"
bm_keys M-x
bm_wait_exit 0
bm_pass
