#!/usr/bin/env bash
# Every search replaces the rows of the offset viewer, also when the new list
# has as many rows as the old one; a narrowing search shows what is left, a
# search without hits leaves no rows.
. "$(dirname "$0")/lib.sh"
bm_setup
search() { bm_window_menu "Command line" i; bm_type "$1"; bm_keys Enter; }
bm_filled_save game.sav 2000 . 35 qz 1500 qz 100 ab 200 ac
bm_start game.sav
bm_wait_for "1 game.sav"

bm_type 'search 1 0x7a71'
bm_keys Enter
bm_wait_for "│ 1500      │"
bm_expect "│ 35        │"

search 'search 1 0x61'
bm_wait_for "│ 200       │"
bm_expect "│ 100       │"
bm_expect_not "│ 1500      │"
bm_expect_not "│ 35        │"

search 'search 1 0x6261 and'  # "ab": of 100 and 200 only 100
bm_wait_gone "│ 200       │"
bm_wait_for "│ 100       │"

search 'search 1 0x5a5a'
bm_wait_gone "│ 100       │"

bm_keys M-x
bm_wait_exit 0
bm_pass
