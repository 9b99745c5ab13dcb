#!/usr/bin/env bash
# Opens that fail in the full-screen program: each logs why, shows no
# window, creates nothing and leaves both offset lists byte for byte; a
# command on the slot that stayed empty says so.
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'first file.....' > "$BM_WORK/a.sav"
mkdir "$BM_WORK/folder"
mkfifo "$BM_WORK/pipe"
truncate -s 3000000000 "$BM_WORK/huge.sav"
bm_start a.sav
bm_wait_for " 1 a.sav "

bm_window_menu "Command line" i
bm_type 'search 1 102'
bm_keys Enter
bm_wait_until "the first list is written" test -s "$BM_DIR/offsets.bnm"
bm_window_menu "Command line" i
bm_type 'search 1 102 and'
bm_keys Enter
bm_wait_until "the narrowed list is written" test -s "$BM_DIR/andoffs.bnm"
lists_before=$(cat "$BM_DIR/offsets.bnm" "$BM_DIR/andoffs.bnm" | od -An -tx1)

# The line the log shows right after the echo of LINE.
after_echo() { bm_screen | grep -A1 -F "> $1" | tail -n 1; }
slot_said_empty() { after_echo "$1" | grep -qF 'File slot 2 ("2") holds no open file.'; }

n=0
for case in 'missing.sav|"missing.sav" is not opened: no such file; no slot is taken.' \
  'folder|"folder" is not opened: it is a folder; no slot is taken.' \
  'pipe|"pipe" is not opened: it is not a regular file; no slot is taken.' \
  'huge.sav|"huge.sav" is larger than 2147483647 bytes'; do
  name=${case%%|*}
  n=$((n + 1))
  bm_window_menu "Command line" i
  bm_type "open $name 2"
  bm_keys Enter
  bm_keys F8
  bm_wait_for "${case#*|}"
  bm_window_menu "Command line" i
  bm_type "search 2 10$n"
  bm_keys Enter
  bm_keys F8
  bm_wait_until "search 2 10$n says slot 2 is empty" slot_said_empty "search 2 10$n"
  bm_expect_not " 2 $name "
done
[ ! -e "$BM_WORK/missing.sav" ] || bm_fail "a failed open created missing.sav"
lists_after=$(cat "$BM_DIR/offsets.bnm" "$BM_DIR/andoffs.bnm" | od -An -tx1)
[ "$lists_before" = "$lists_after" ] || bm_fail "the lists changed"

bm_keys M-x
bm_wait_exit 0
bm_pass
