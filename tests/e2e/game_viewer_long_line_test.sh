#!/usr/bin/env bash
# Lines the input line cannot hold unchanged (longer than it takes, or with
# a NUL byte) are shown but not offered for editing, and every change to
# the table writes them back byte for byte.
. "$(dirname "$0")/lib.sh"
bm_setup
table="$BM_DIR/dudiza_d.ini"
{
  printf '[Hero]\n'
  printf 'Long = %s\n' "$(head -c 70000 /dev/zero | tr '\0' 'v')"
  printf 'Nul = 1\0 2\n'
} > "$table"
cp "$table" "$BM_WORK/before.ini"

bm_start
bm_wait_for "│ [Hero]"
bm_window_menu "Game viewer" Up Enter
bm_keys Enter
bm_wait_active "Hero"
bm_wait_for "│ Long = vvv"
bm_alt e
bm_wait_for "too long for the input line"
bm_keys Enter
bm_wait_gone "too long for the input line"
bm_keys Down
bm_alt e
bm_wait_for "too long for the input line"
bm_keys Enter
bm_wait_gone "too long for the input line"

# A change elsewhere writes the whole table: both lines come back whole.
bm_alt a
bm_wait_for "Label = offset"
bm_type 'Gold = 3'
bm_keys Enter
bm_wait_for "│ Gold = 3"
printf 'Gold = 3\n' >> "$BM_WORK/before.ini"
for _ in $(seq 50); do cmp -s "$table" "$BM_WORK/before.ini" && break; sleep 0.1; done
cmp "$table" "$BM_WORK/before.ini" || bm_fail "the table did not come back byte for byte"

bm_keys M-x
bm_wait_exit 0
bm_pass
