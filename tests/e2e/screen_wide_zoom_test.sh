#!/usr/bin/env bash
# A file window zoomed on a terminal 1000 columns wide: the view is 998
# columns and shows 246 bytes a row, every byte of each row drawn in both
# columns; the program goes on answering keys and ends normally.
. "$(dirname "$0")/lib.sh"
bm_setup
python3 - "$BM_WORK/wide.bin" <<'PY'
import sys
open(sys.argv[1], "wb").write(bytes(range(65, 91)) * 100)  # "AB..Z" over and over, 2600 bytes
PY
BM_COLS=1000 BM_ROWS=40
bm_start wide.bin
bm_wait_for "1 wide.bin"
bm_alt 1
bm_wait_active "1 wide.bin"
bm_keys F5
# The second row starts at byte 246 (0xf6): 246 % 26 = 12, so with "M". A
# row this wide can show its start before its end.
bm_wait_for "$(bm_hex_start 246 "4d 4e 4f")"
chars=""
row_drawn() {
  local row
  row=$(bm_screen | grep -F "$(bm_hex_start 246 "4d")") || return 1
  chars=${row#*│ }
  [ "${chars:0:26}" = "MNOPQRSTUVWXYZABCDEFGHIJKL" ] && [ "${#chars}" -ge 246 ]
}
end=$((SECONDS + BM_TIMEOUT))
until row_drawn; do
  if [ $SECONDS -gt $end ]; then
    [ "${chars:0:26}" = "MNOPQRSTUVWXYZABCDEFGHIJKL" ] || bm_fail "character column: ${chars:0:40}"
    bm_fail "the character column holds ${#chars} of 246 bytes"
  fi
  sleep 0.1
done
# The last row: byte 2460 (0x99c, "Q") to the last one ("Z"), then "..".
bm_keys End
bm_wait_for "$(bm_hex_start 2460 "51 52 53")"
bm_wait_for "58 59 5a .. .."
bm_keys F5
bm_wait_for "1 wide.bin"
bm_keys M-x
bm_wait_exit 0
bm_pass
