#!/usr/bin/env bash
# Go to follows the slot a list was made for: with a search on slot 2 and
# slot 1's window focused, Go to scrolls slot 2's window to the hit, brings
# it to the front with the keyboard and marks all four bytes of the value
# (the list's width) in the hex and character columns; slot 1's window
# stays where it was.
. "$(dirname "$0")/lib.sh"
bm_setup
# Slot 1 holds '-' only; slot 2 holds '.' with "DCBA" (0x41424344 stored
# little-endian) at 1500, in the row of 7 bytes at 1498 (0x5da).
bm_filled_save a.bin 2000 -
bm_filled_save b.bin 2000 . 1500 DCBA

bm_start a.bin b.bin
bm_wait_for "2 b.bin"
bm_type 'search 2 0x41424344 dataSize=4'
bm_keys Enter
bm_wait_for "│ 1500      │"
bm_alt 1
bm_wait_active "1 a.bin"
bm_window_menu "Offsets" f
bm_keys Enter

bm_wait_active "2 b.bin"
bm_wait_for "│$(bm_hex_row 0x000005da "2e 2e 44 43 42 41 2e") ..DCBA.   ▲"
# The dump row with the escapes of its colours: the value's bytes and
# characters in reverse video, the bytes around them not.
hit_row() { bm_tmux capture-pane -e -p -t "$BM_TARGET" | grep -F "000005da:"; }
rev=$'\e\\[[0-9;]*7[0-9;]*m'
marked() { hit_row | grep -qE "${rev}44.*${rev}43.*${rev}42.*${rev}41.*${rev}DCBA"; }
end=$((SECONDS + BM_TIMEOUT))
until marked; do
  [ $SECONDS -le $end ] || { hit_row | cat -v >&2; bm_fail "the value's four bytes are not marked"; }
  sleep 0.1
done
hit_row | grep -qF "000005da: 2e 2e " || bm_fail "a byte before the value is marked"
hit_row | grep -qE "${rev}41[^│]*${rev}" && bm_fail "a byte after the value is marked"

# The keyboard is in slot 2's window: Down moves its view and ends the mark.
bm_keys Down
bm_wait_for "│$(bm_hex_row 0x000005e1 "2e 2e 2e 2e 2e 2e 2e") .......   ▲"
# Slot 1's window still shows its first row.
bm_alt 1
bm_wait_active "1 a.bin"
bm_wait_for "│$(bm_hex_row 0 "2d 2d 2d 2d 2d 2d 2d") -------   ▲"
bm_keys M-x
bm_wait_exit 0
bm_pass
