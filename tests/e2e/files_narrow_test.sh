#!/usr/bin/env bash
# The row width follows the window: narrowed to 17 columns (a view of 15,
# too narrow for one byte) the view stays blank; at 18 columns each row
# holds one byte.
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/game.sav"
bm_start game.sav
bm_wait_for "│$(bm_hex_row 0x00000000 "41 42 43 44 45 46 47") ABCDEFG   ▲"
bm_keys M-1
bm_wait_active "1 game.sav"  # or the keys below go to the window that had the focus
bm_keys C-F5  # keyboard move/size: Shift-arrows resize
bm_wait_for "Arrow keys: Move"
for _ in $(seq 28); do bm_keys S-Left; done
bm_keys Enter
bm_wait_gone "00000000:"
bm_wait_gone "Arrow keys: Move"
bm_expect "1 game.sav"

bm_keys C-F5
bm_wait_for "Arrow keys: Move"
bm_keys S-Right Enter
bm_wait_for "│$(bm_hex_row 0x00000000 "41") A▲"
bm_wait_for "│$(bm_hex_row 0x00000001 "42") B"
bm_wait_for "│$(bm_hex_row 0x00000009 "4a") J▼"

bm_keys M-x
bm_wait_exit 0
bm_pass
