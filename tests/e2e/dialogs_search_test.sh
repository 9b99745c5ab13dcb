#!/usr/bin/env bash
# F7 opens the search dialog with the current slot; OK composes the search
# line, the log shows it after "* " and the offset viewer lists the hits.
# The next opening shows the last accepted fields; Esc sends nothing and
# keeps them.
. "$(dirname "$0")/lib.sh"
bm_setup
# 2000 bytes of '.', with 'd' (100) at 35 and at 1500, and "dd" nowhere else.
bm_filled_save game.sav 2000 . 35 d 1500 d

bm_start game.sav
bm_wait_for "1 game.sav"
bm_keys F7
bm_wait_for "Data size"
# The file field holds the current slot.
bm_wait_for "File   1"
bm_type "100"
bm_keys Enter
bm_wait_for "│ 35        │"
bm_expect "│ 1500      │"
# F8 brings the whole log to the front.
bm_keys F8
bm_wait_for "* search 1 100 alignment=1 start=0 stop=0"

# Opened again: the value of the last accepted use; narrowing with "and"
# and a start offset past the first hit keeps only 1500.
bm_keys F7
bm_wait_for "Data size"
bm_wait_for "Data   100"
bm_alt a
bm_alt r
bm_keys BSpace
bm_type "100"
bm_keys Enter
bm_wait_gone "│ 35        │"
bm_wait_for "│ 1500      │"
bm_keys F8
bm_wait_for "* search 1 100 and alignment=1 start=100 stop=0"

# Esc after editing: nothing is sent, and the fields stay as accepted.
# Typing into the field on entering it replaces its text.
bm_keys F7
bm_wait_for "Data size"
bm_type "7"
bm_wait_for "Data   7  "
sleep 0.3; bm_keys Escape
# Esc is told from the start of a key sequence by a pause: the dialog is
# gone only once that pause passed, so the next key cannot join the Esc.
bm_wait_gone "Data size"
bm_keys F7
bm_wait_for "Data size"
bm_wait_for "Data   100    "
bm_wait_for "Start     100 "
sleep 0.3; bm_keys Escape
bm_wait_gone "Data size"
bm_keys F8
sleep 0.3
bm_wait_count "* show con out" 3
bm_expect_not "search 1 7 "
[ "$(bm_screen | grep -c '\* search')" = 1 ] || bm_fail "a cancelled dialog sent a line"
bm_keys M-x
bm_wait_exit 0
bm_pass
