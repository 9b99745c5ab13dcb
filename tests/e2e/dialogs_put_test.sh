#!/usr/bin/env bash
# Shift-F4 opens the put dialog; OK composes the put line, which asks first
# (ConfirmPut) and writes the file on Yes. The offset viewer's Put button
# opens the dialog with the focused offset. Esc sends nothing.
. "$(dirname "$0")/lib.sh"
bm_setup
bytes() { od -An -tx1 -j "$1" -N "$2" "$BM_WORK/game.sav" | tr -d ' \n'; }
bm_settings "ConfirmPut=1"
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/game.sav"

bm_start game.sav
bm_wait_for "1 game.sav"
bm_keys S-F4
bm_wait_for "Data size"
bm_wait_for "File   1"
bm_type "0x5a"
bm_alt e
bm_keys BSpace
bm_type "3"
bm_keys Enter
bm_wait_for "Write into"
bm_keys Enter
bm_wait_gone "Write into"
bm_keys F8
bm_wait_for "* put 1 3 0x5a"
bm_wait_bytes "$BM_WORK/game.sav" 0 4142435a45

# From the offset viewer: a search lists 11 ("LM"); Put opens the dialog on it.
bm_window_menu "Command line" i
bm_type 'search 1 0x4d4c'
bm_keys Enter
bm_wait_for "│ 11        │"
bm_window_menu "Offsets" f
bm_alt p
bm_wait_for "Data size"
bm_wait_for "Offset     11 "
bm_wait_for "Data   0x5a "
bm_keys BSpace BSpace BSpace BSpace
bm_type "0x4142"
bm_keys Enter
bm_wait_for "Write into"
bm_keys Enter
bm_wait_gone "Write into"
bm_keys F8
bm_wait_for "* put 1 11 0x4142"
bm_wait_bytes "$BM_WORK/game.sav" 11 4241

# From the menu key again: the last offset and value; motorola and 2 bytes.
bm_keys S-F4
bm_wait_for "Data size"
bm_wait_for "Offset     11 "
bm_wait_for "Data   0x4142 "
bm_alt m
# The data size label focuses the first button; two on is "2 bytes".
bm_alt z
for key in Tab Tab Space; do bm_keys "$key"; sleep 0.2; done
bm_keys Enter
bm_wait_for "Write into"
bm_keys Enter
bm_wait_gone "Write into"
bm_keys F8
bm_wait_for "* put 1 11 0x4142 motorola dataSize=2"
bm_wait_bytes "$BM_WORK/game.sav" 11 4142

# Esc after editing: nothing is sent; the next opening shows the accepted fields.
bm_keys S-F4
bm_wait_for "Data size"
bm_wait_for "Offset     11 "
bm_type "99"
sleep 0.3; bm_keys Escape
# Esc is told from the start of a key sequence by a pause: the dialog is
# gone only once that pause passed, so the next key cannot join the Esc.
bm_wait_gone "Data size"
bm_keys S-F4
bm_wait_for "Data size"
bm_wait_for "Data   0x4142 "
sleep 0.3; bm_keys Escape
bm_wait_gone "Data size"
bm_keys F8
# The log after the put: one F8 before the two dialogs, one after them.
shows_after_put() {
  [ "$(bm_screen | grep -A3 -F 'Written: 2 bytes at offset 11' | grep -cF '* show con out')" = 2 ]
}
bm_wait_until "the log shows both F8s after the put" shows_after_put
bm_expect_not "99"
[ "$(bm_screen | grep -c '\* put')" = 1 ] || bm_fail "a cancelled dialog sent a line"
[ "$(bytes 0 16)" = "4142435a45464748494a4b41424e4f50" ] || bm_fail "the file changed: $(bytes 0 16)"
bm_keys M-x
bm_wait_exit 0
bm_pass
