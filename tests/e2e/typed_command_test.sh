#!/usr/bin/env bash
# A typed command is echoed with the typed-line prefix and its result
# follows; the input line is empty again; Up recalls earlier lines.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
# Right after start-up the console input has the focus: type at once.

bm_type "print 0x141"
bm_keys Enter
bm_wait_for "> print 0x141"
bm_wait_for "long: 321 == 0x00000141  char: 65 == 'A'"
# The echo comes right before the result.
bm_screen | grep -A1 -F "> print 0x141" | grep -qF "long: 321 == 0x00000141  char: 65 == 'A'" \
  || bm_fail "the result does not follow the echo"
# The line is empty again: the input window's line row holds only the
# history button. That row is drawn after the log's rows.
line_empty() { [ -z "$(bm_cells 20 3 46 | tr -d ' ')" ]; }
bm_wait_until "the input line is emptied" line_empty

bm_type "print 'z"
bm_keys Enter
bm_wait_for "long: 122 == 0x0000007a  char: 122 == 'z'"

# Up twice recalls the first line; running it again logs it again.
bm_keys Up Up
bm_wait_for "│  print 0x141 "
bm_keys Enter
bm_wait_count "> print 0x141" 2

# An unknown command says so.
bm_type "frobnicate now"
bm_keys Enter
bm_wait_for "Unknown command: frobnicate now"

# The history button lists the earlier lines, newest first.
bm_click 47 20
bm_wait_for "│ frobnicate now "
bm_keys Down Down
bm_keys Enter
bm_wait_for "│  print 'z "
bm_wait_active "Command line"
bm_keys Enter
bm_wait_count "> print 'z" 2
bm_keys M-x
bm_wait_exit 0
bm_pass
