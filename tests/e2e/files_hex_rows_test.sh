#!/usr/bin/env bash
# A 16-byte file in the 45-column start-up window: the view is 43 columns
# wide and shows 7 bytes a row, so the data takes the rows at 00000000,
# 00000007 and 0000000e, and every later row shows ".." only. The bar runs
# from 0 to 2: End puts the row at 0000000e on top, Home goes back.
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'ABCDEFGHIJKLMN\177\001' > "$BM_WORK/sixteen.bin"
bm_start sixteen.bin
bm_wait_for "1 sixteen.bin"
# The console input is in front after start-up; the keys below go to the
# window once it is the active one.
bm_keys M-1
bm_wait_active "1 sixteen.bin"
bm_wait_for "│$(bm_hex_row 0x0000003f ".. .. .. .. .. .. ..")           ▼"

# Each row: offset, hex text, the vertical line, the characters, cut at 43
# columns (the bar's arrows stand in the 44th; capture-pane drops the
# blanks at the end of the other rows).
bm_expect "│$(bm_hex_row 0x00000000 "41 42 43 44 45 46 47") ABCDEFG   ▲"
bm_expect "│$(bm_hex_row 0x00000007 "48 49 4a 4b 4c 4d 4e") HIJKLMN"
bm_expect "│$(bm_hex_row 0x0000000e "7f 01 .. .. .. .. ..") ⌂."
for off in 00000015 0000001c 00000023 0000002a 00000031 00000038; do
  bm_expect "│$off: .. .. .. .. .. .. .. │"
done
bm_expect_not "00000046:"

bm_keys End
bm_wait_for "│$(bm_hex_row 0x0000000e "7f 01 .. .. .. .. ..") ⌂.        ▲"
bm_wait_for "│$(bm_hex_row 0x0000004d ".. .. .. .. .. .. ..")           ▼"  # drawn after the top row
bm_expect_not "00000007:"
bm_keys PgDn  # already at the bar's end
bm_keys Up
bm_wait_for "│$(bm_hex_row 0x00000007 "48 49 4a 4b 4c 4d 4e") HIJKLMN   ▲"
bm_keys Home
bm_wait_for "│$(bm_hex_row 0x00000000 "41 42 43 44 45 46 47") ABCDEFG   ▲"

bm_keys M-x
bm_wait_exit 0
bm_pass
