#!/usr/bin/env bash
# The console windows hide on Alt-F3 and come back: F8 and the Window menu
# show them through logged console commands; the offset viewer's entry
# shows it without a log line, the game viewer's logs "show gv".
. "$(dirname "$0")/lib.sh"
bm_setup
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"

# Hide the output window, then F8 brings it back with a logged command.
bm_keys S-F6
bm_wait_active "Console"
bm_keys M-F3
bm_wait_gone "Brenmarrow v0.23 beta"
bm_expect_not " Console "
bm_keys F8
bm_wait_for "* show con out"
bm_wait_active "Console"
bm_wait_for "Brenmarrow v0.23 beta"

# Hide the input window; the Window menu's "Console input" shows it again.
bm_keys F6
bm_wait_active "Command line"
bm_keys M-F3
bm_wait_gone "Command line"
bm_keys M-w
bm_wait_for "Console input"
bm_keys i
bm_wait_for "* show con in"
bm_wait_active "Command line"

# Hide both viewers, then show them from the Window menu.
bm_type "show gv"
bm_keys Enter
bm_wait_for "> show gv"
bm_wait_active "Game viewer"
bm_keys M-F3
bm_wait_gone "Game viewer"
bm_keys M-w
bm_wait_for "Offset viewer"
bm_keys f
bm_wait_active "Offsets"
bm_keys M-F3
bm_wait_gone " Offsets "
bm_keys M-w
bm_wait_for "Offset viewer"
bm_keys f
bm_wait_active "Offsets"
bm_expect_not "* show ov"
bm_expect_not "* show offsetviewer"
bm_keys M-w
bm_wait_for "Game viewer"
bm_keys Up Enter   # the last entry; it has no hot key
bm_wait_for "* show gv"
bm_wait_active "Game viewer"

bm_keys M-x
bm_wait_exit 0
bm_pass
