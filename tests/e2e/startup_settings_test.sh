#!/usr/bin/env bash
# StartUpConsoleOutput = no hides the output window, but the files named on
# the command line are still opened and logged: F8 shows those lines. The
# other start-up settings hide their windows the same way.
. "$(dirname "$0")/lib.sh"
bm_setup
cp "$(dirname "$0")/../../examples/hero.sav" "$BM_WORK/hero.sav"
bm_settings "StartUpConsoleOutput = no"
bm_start hero.sav
bm_wait_for "1 hero.sav"
bm_wait_for "$(bm_hex_start 0 "48 45 52 4f")"
bm_wait_for "Alt-X Exit"
bm_expect_not " Console "   # (the status line's "F8 Console" ends its row)
bm_keys F8
bm_wait_for "* open hero.sav"
bm_wait_for "* show con out"
bm_expect "Brenmarrow v0.23 beta"
bm_keys M-x
bm_wait_exit 0
bm_tmux kill-server

bm_settings "StartUpConsoleInput = no" "StartUpOffsetViewer = false" "StartUpGameViewer = 0"
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_for "Alt-X Exit"
bm_expect_not "Command line"
bm_expect_not " Offsets "
bm_expect_not "Game viewer"
bm_wait_active "Console"   # the only visible window has the focus
bm_keys M-x
bm_wait_exit 0
bm_pass
