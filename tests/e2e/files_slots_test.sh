#!/usr/bin/env bash
# Files opened from the command line take slots 1, 2 and 3, their windows
# carry the numbers, and Alt-2 brings the second to the front with the keys.
# A tenth file, with all nine slots in use, shows the message and opens in
# a window without a number.
. "$(dirname "$0")/lib.sh"
bm_setup
for f in a c d e f g h i j; do printf 'sixteen bytes...' > "$BM_WORK/$f.sav"; done
head -c 700 /dev/zero > "$BM_WORK/b.sav"  # 100 rows of 7 bytes: End shows 000002bc on top
bm_start a.sav b.sav c.sav d.sav e.sav f.sav g.sav h.sav i.sav j.sav

bm_wait_for "All nine file slots are in use."
bm_keys Enter
bm_wait_gone "All nine file slots are in use."
# The tenth window is in front: its title has the name but no number.
bm_wait_for " j.sav "
bm_screen | grep -F " j.sav " | grep -qE "[0-9] j\.sav" && bm_fail "the tenth window has a number"

for n in 1 2 3; do
  name=$(printf '%s' "abc" | cut -c"$n")
  bm_alt "$n"
  bm_wait_for " $n $name.sav "
done

# Keys go to the window once it is the active one.
bm_alt 2
bm_wait_active "2 b.sav"
bm_expect_not "000002bc:"
bm_keys End
bm_wait_for "│$(bm_hex_row 0x000002bc ".. .. .. .. .. .. ..")"
bm_alt 3
bm_wait_active "3 c.sav"
bm_keys End  # c.sav: 16 bytes, its last step starts at 0000000e
bm_wait_for "│$(bm_hex_row 0x0000000e "2e 2e .. .. .. .. ..") ..        ▲"
bm_alt 2
bm_wait_active "2 b.sav"
bm_keys Home
bm_wait_gone "000002bc:"

bm_keys M-x
bm_wait_exit 0
bm_pass
