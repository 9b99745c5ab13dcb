#!/usr/bin/env bash
# Without its language file the program says so on the plain screen, waits
# for one key (not echoed), then ends with status 1 after the farewell line.
. "$(dirname "$0")/lib.sh"
bm_setup
rm "$BM_DIR/english.lng"
bm_start
bm_wait_for "sorry. no language file \"$BM_DIR/english.lng\""
bm_wait_for "can\`t run... press a key..."
[ -e "$BM_DIR/exit" ] && bm_fail "the program did not wait for a key"
bm_expect_not "≡  File"
bm_type "q"
bm_wait_exit 1
bm_wait_output "Thank you for using Brenmarrow."
# The key was read without echo: the prompt line ends where it was.
all=$(bm_tmux capture-pane -p -S - -t "$BM_TARGET")
grep -qxF "can\`t run... press a key..." <<<"$all" || bm_fail "the key was echoed"

# A LngFile setting names another file in the program directory.
bm_tmux kill-server
cp "$BRENMARROW_LNG" "$BM_DIR/mine.lng"
bm_settings "LngFile = mine.lng"
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_keys M-x
bm_wait_exit 0
bm_pass
