#!/usr/bin/env bash
# A game table that cannot be written is reported, not passed over: the
# change is shown and kept for the run, and a message says the file could
# not be written. (Here dudiza_d.ini is a directory: it cannot be read, which
# the log says at start, and so it is never replaced.)
. "$(dirname "$0")/lib.sh"
bm_setup
mkdir "$BM_DIR/dudiza_d.ini"

bm_start
bm_wait_for "Game viewer"
bm_wait_for "could not be read (Is a directory)"
bm_window_menu "Game viewer" Up Enter
bm_alt a
bm_wait_for "Game name"
bm_type 'Game X'
bm_keys Enter
bm_wait_for "could not be written"
bm_wait_for "so it is not replaced"  # a line below in the same window
bm_wait_for "│ [Game X]"
bm_keys Enter
bm_wait_gone "could not be written"
bm_keys M-x
bm_wait_exit 0
bm_pass
