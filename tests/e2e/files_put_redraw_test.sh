#!/usr/bin/env bash
# A put redraws the slot's window with the new bytes, although the view read
# that part of the file before.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_settings "ConfirmPut=0"
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/game.sav"
bm_start game.sav
bm_wait_for "│$(bm_hex_row 0x00000000 "41 42 43 44 45 46 47") ABCDEFG   ▲"
bm_type 'put 1 3 0x5a'
bm_keys Enter
bm_wait_for "│$(bm_hex_row 0x00000000 "41 42 43 5a 45 46 47") ABCZEFG   ▲"
[ "$(head -c 4 "$BM_WORK/game.sav")" = "ABCZ" ] || bm_fail "the file does not hold the put byte"
bm_keys M-x
bm_wait_exit 0
bm_pass
