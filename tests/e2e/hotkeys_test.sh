#!/usr/bin/env bash
# Every hot key arrives under the terminal types a user is likely to have
# (tmux's own, xterm's, screen's and the Linux console's): the shifted,
# controlled and alt function keys among them, whose sequences some of these
# terminal descriptions lack.
. "$(dirname "$0")/lib.sh"
bm_setup

long_tail="xyzzy$(printf 'a%.0s' $(seq 120))TAIL"

for term in tmux-256color xterm-256color screen-256color linux; do
  BM_TERM=$term
  echo "TERM=$term"
  bm_start
  bm_wait_for "Brenmarrow v0.23 beta"
  bm_wait_active "Command line"

  bm_keys S-F1                 # credits
  bm_wait_for "CreditZ"
  bm_wait_for "* show creditz"
  bm_keys Enter
  bm_wait_gone "CreditZ"
  bm_keys F1                   # help
  bm_wait_for "Opens the menu bar"
  bm_keys Escape
  bm_wait_gone "Opens the menu bar"
  bm_wait_active "Command line"
  bm_keys S-F10                # video
  bm_wait_for "* video"

  bm_keys F6                   # next window
  bm_wait_active "Offsets"
  bm_keys S-F6                 # previous window
  bm_wait_active "Command line"
  bm_keys S-F6
  bm_wait_active "Console"
  bm_keys F5                   # zoom and back
  bm_wait_for "Console                                   ♦"
  bm_keys F5
  bm_wait_gone "♦"
  bm_keys C-F5                 # keyboard move/size
  bm_wait_for "Arrow keys: Move"
  bm_keys Escape
  bm_wait_gone "Arrow keys: Move"

  bm_keys F3                   # open: the file dialog
  bm_wait_for "Open a file"
  bm_wait_for "* open"
  bm_keys Escape
  bm_wait_gone "Open a file"

  # Home and End scroll the log sideways.
  bm_keys F6
  bm_wait_active "Command line"
  bm_type "$long_tail"
  bm_keys Enter
  bm_wait_for "Unknown command: xyzzyaaa"
  bm_keys S-F6
  bm_wait_active "Console"
  bm_keys End
  bm_wait_for "aaaTAIL"
  bm_expect_not "Unknown command: xyzzy"
  bm_keys Home
  bm_wait_for "Unknown command: xyzzy"

  bm_keys M-F3                 # close (hide) the output window
  bm_wait_gone "Unknown command: xyzzy"
  bm_wait_active "Command line"
  bm_keys F8                   # and bring it back
  bm_wait_for "* show con out"
  bm_wait_active "Console"

  bm_keys M-x
  bm_wait_exit 0
  bm_tmux kill-server
done
bm_pass
