#!/usr/bin/env bash
# "swap 1 2" changes the files of two slots: the windows take the new
# numbers in their titles, Alt-1 reaches the window now numbered 1, and the
# commands name the files by their new slots.
. "$(dirname "$0")/lib.sh"
bm_setup
printf 'first file.....' > "$BM_WORK/a.sav"
printf 'second file....' > "$BM_WORK/b.sav"
bm_start a.sav b.sav
bm_wait_for " 2 b.sav "  # in front of the window of slot 1

bm_window_menu "Command line" i
bm_type 'swap 1 2'
bm_keys Enter
bm_wait_for " 1 b.sav "
bm_expect_not " 2 b.sav "

bm_alt 2
bm_wait_active "2 a.sav"
bm_alt 1
bm_wait_active "1 b.sav"

bm_window_menu "Command line" i
bm_type 'search 1 115'
bm_keys Enter
bm_keys F8
bm_wait_for 'File 1 ("1"): b.sav, 15 bytes'

# Into a free slot: the window follows its file there.
bm_window_menu "Command line" i
bm_type 'swap 2 7'
bm_keys Enter
bm_wait_for "Slots 2 and 7 changed files."
bm_alt 7
bm_wait_active "7 a.sav"

bm_keys M-x
bm_wait_exit 0
bm_pass
