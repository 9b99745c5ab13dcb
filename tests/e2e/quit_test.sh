#!/usr/bin/env bash
# Alt-X, the File menu's Exit and the typed "exit" each end the program with
# status 0; the farewell line follows on the restored screen.
. "$(dirname "$0")/lib.sh"
bm_setup

quit_with() {
  bm_start
  bm_wait_for "Brenmarrow v0.23 beta"
  bm_wait_active "Command line"
  "$@"
  bm_wait_exit 0
  bm_wait_output "Thank you for using Brenmarrow."
  bm_expect_not "Brenmarrow v0.23 beta"   # the desktop is gone: the screen was restored
  bm_tmux kill-server
}

quit_with bm_keys M-x
quit_with eval 'bm_keys M-f; bm_wait_for "Exit     Alt-X"; bm_keys x'
quit_with eval 'bm_type exit; bm_keys Enter'
# Alt-X quits from inside the menus' reach too: the focus on another window.
quit_with eval 'bm_keys F6; bm_wait_active Offsets; bm_keys M-x'
bm_pass
