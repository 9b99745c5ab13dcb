#!/usr/bin/env bash
# A 100 MiB sparse file in the start-up window (7 bytes a row, 11 rows):
# the keys and the wheel move the view by rows everywhere in the file, End
# shows the last byte, and Go to on a hit deep in the file shows the hit's
# row with the value's bytes marked until the view moves.
. "$(dirname "$0")/lib.sh"
bm_setup
big="$BM_WORK/big.bin"
size=$((100 * 1024 * 1024))
truncate -s "$size" "$big"
# The last byte is "Z"; "qz" stands at 0x5000003, in the middle of the row
# at 0x5000002 (row 11983726 of 7 bytes).
printf 'Z' | dd of="$big" bs=1 seek=$((size - 1)) conv=notrunc status=none
printf 'qz' | dd of="$big" bs=1 seek=$((0x5000003)) conv=notrunc status=none

# The dump row at OFFSET is on the top line of the view: the first dump row
# on the screen. (Waiting for it anywhere would pass at once when it was in
# the view already, and the next key or wheel notch would follow before
# this one was taken.)
top_row() { bm_wait_until "the row at $1 is on top" first_row_is "│$(bm_hex_row "$1" "$2")"; }
first_row_is() {
  local screen
  screen=$(bm_screen) || return 1
  [ "$(grep -m 1 -oE '│[0-9a-f]{8}: [^│]*│' <<<"$screen")" = "$1" ]
}
# A wheel notch (64 up, 65 down) over the view's top row, which starts at
# offset $2.
wheel() {
  local row col
  row=$(bm_screen | grep -nF "$(bm_hex_start "$2" "00")" | head -n 1 | cut -d: -f1)
  col=$(bm_row "$row" | awk -v t="$(bm_hex_start "$2" "00")" '{ print index($0, t) + 2 }')
  bm_raw $'\e[<'"$1;$col;${row}M"
}

bm_start big.bin
bm_wait_for "1 big.bin"
bm_alt 1
bm_wait_active "1 big.bin"
bm_keys End
# (size - 1) / 7 = 14979657 rows before the last, which starts at the last byte.
top_row $((size - 1)) "5a .. .. .. .. .. .."
bm_expect "│ Z"
bm_keys Up
top_row $((size - 8)) "00 00 00 00 00 00 00"
bm_keys PgUp  # a page is the view's height (10 rows) less one
top_row $((size - 71)) "00 00 00 00 00 00 00"
bm_keys PgDn Down
top_row $((size - 1)) "5a .. .. .. .. .. .."
bm_keys Home
top_row 0 "00 00 00 00 00 00 00"
bm_keys Down Down
top_row 14 "00 00 00 00 00 00 00"
wheel 65 14
top_row 35 "00 00 00 00 00 00 00"
wheel 64 35
top_row 14 "00 00 00 00 00 00 00"

# Go to on the hit: its row on top, "71" and "q" in reverse video.
bm_window_menu "Command line" i
bm_type 'search 1 0x7a71'
bm_keys Enter
bm_wait_for "│ 83886083"
bm_window_menu "Offsets" f
bm_keys Enter
top_row $((0x5000002)) "00 71 7a 00 00 00 00"
marked() {
  bm_tmux capture-pane -e -p -t "$BM_TARGET" | grep -F "05000002:" |
    grep -qE $'\e\\[[0-9;]*7[0-9;]*m71.*\e\\[[0-9;]*7[0-9;]*mq'
}
end=$((SECONDS + BM_TIMEOUT))
until marked; do
  [ $SECONDS -le $end ] || bm_fail "the hit's bytes are not marked"
  sleep 0.1
done
# The window of the list's file came to the front with the keyboard.
bm_wait_active "1 big.bin"
bm_keys Down
top_row $((0x5000009)) "00 00 00 00 00 00 00"
bm_keys Up
top_row $((0x5000002)) "00 71 7a 00 00 00 00"
end=$((SECONDS + BM_TIMEOUT))
while marked; do
  [ $SECONDS -le $end ] || bm_fail "the mark stayed after the view moved"
  sleep 0.1
done
bm_keys M-x
bm_wait_exit 0
bm_pass
