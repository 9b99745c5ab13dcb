#!/usr/bin/env bash
# Without any language file the program runs on its built-in English texts
# and says so once in the log, without waiting for a key.
. "$(dirname "$0")/lib.sh"
bm_setup
rm "$BM_DIR/english.lng"
bm_settings "LngFile = none.lng"
bm_start
bm_wait_for "No language file \"none.lng\" was found"
bm_wait_for "≡  File"
[ -e "$BM_DIR/exit" ] && bm_fail "the program ended"
[ "$(bm_screen | grep -c 'No language file')" = 1 ] || bm_fail "the note is not shown once"
bm_keys M-x
bm_wait_exit 0
bm_wait_output "Thank you for using Brenmarrow."

# A LngFile setting names another file in the program directory.
bm_tmux kill-server
cp "$BRENMARROW_LNG" "$BM_DIR/mine.lng"
bm_settings "LngFile = mine.lng"
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_keys M-x
bm_wait_exit 0
bm_pass
