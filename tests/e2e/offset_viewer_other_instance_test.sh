#!/usr/bin/env bash
# Two copies of the program sharing a folder: when the other one finishes a
# search, the offset viewer shows its list, without a key pressed here.
. "$(dirname "$0")/lib.sh"
bm_setup
BATCH="$(dirname "$BRENMARROW_BIN")/brenmarrow-batch"
bm_filled_save game.sav 2000 . 35 qz 1500 qz 700 ab
bm_start game.sav
bm_wait_for "1 game.sav"
bm_type 'search 1 0x7a71'
bm_keys Enter
bm_wait_for "│ 1500      │"
bm_wait_for "Offsets (2)"

# The other copy: brenmarrow-batch on the same program folder.
(cd "$BM_WORK" && BRENMARROW_DIR="$BM_DIR" "$BATCH" game.sav <<<'search 1 0x6261' >/dev/null)
bm_wait_for "│ 700       │"
bm_wait_for "Offsets (1)"
bm_wait_gone "│ 1500      │"  # the row below, drawn after

bm_keys M-x
bm_wait_exit 0
bm_pass
