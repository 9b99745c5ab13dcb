#!/usr/bin/env bash
# The put dialog opened from the offset viewer shows Auto as its data size,
# which writes the width the list was made with, so the put writes all bytes
# of the value found there; from the menu key it keeps the last accepted choice.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_settings "ConfirmPut=0"
python3 - "$BM_WORK/game.sav" <<'PY'
import sys
data = bytearray(64)
data[20:24] = (123456).to_bytes(4, "little")
open(sys.argv[1], "wb").write(data)
PY

bm_start game.sav
bm_wait_for "1 game.sav"
bm_type 'search 1 123456 dataSize=4'
bm_keys Enter
bm_wait_for "│ 20        │"
bm_window_menu "Offsets" f
bm_alt p
bm_wait_for "Data size"
bm_wait_for "Offset     20 "
bm_wait_for "(•) Auto"
bm_type "500"
bm_keys Enter
bm_wait_gone "Data size"
bm_keys F8
bm_wait_for "* put 1 20 500"
bm_wait_bytes "$BM_WORK/game.sav" 20 f4010000  # 500 in all 4 bytes

bm_keys M-x
bm_wait_exit 0
bm_pass
