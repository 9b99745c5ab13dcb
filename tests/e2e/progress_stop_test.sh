#!/usr/bin/env bash
# A long pass shows its progress and Esc stops it: a comparison of two 2047 MiB
# sparse files shows the progress window, Esc ends the pass at once, both
# offset lists stay byte for byte as they were, a line typed during the pass
# is dropped (never run afterwards), and the program answers the next one.
. "$(dirname "$0")/lib.sh"
bm_setup
python3 - "$BM_WORK/small.sav" <<'PY'
import sys
data = bytearray(64)
for off in (8, 40):
    data[off] = 0x2a
open(sys.argv[1], "wb").write(data)
PY
truncate -s 2047M "$BM_WORK/big1.sav" "$BM_WORK/big2.sav"
bm_start small.sav big1.sav big2.sav
bm_wait_for "3 big2.sav"

# A first list and a previous one, to be kept through the stopped pass.
bm_type 'search 1 42 dataSize=1'
bm_keys Enter
bm_wait_for "│ 40        │"
bm_type 'search 1 42 dataSize=1 and'
bm_keys Enter
# Both lists hold 8 and 40 once the narrowing pass is over; the screen
# shows the same rows before and after it.
bm_wait_bytes "$BM_DIR/offsets.bnm" 0 0800000028000000
bm_wait_bytes "$BM_DIR/andoffs.bnm" 0 0800000028000000
cp "$BM_DIR/offsets.bnm" "$BM_WORK/offsets.before"
cp "$BM_DIR/andoffs.bnm" "$BM_WORK/andoffs.before"

# Identical zero files: no hits, and 4 GiB to read.
bm_type 'compare 2 != 3 dataSize=1'
bm_keys Enter
bm_wait_for "Esc stops the pass." 30
bm_wait_for "% of the range, 0 offsets found"
# Typed during the pass: dropped, never run; the Esc right after it stops
# the pass.
bm_type 'print 7'
bm_keys Enter Escape
bm_wait_gone "Esc stops the pass." 2

cmp "$BM_DIR/offsets.bnm" "$BM_WORK/offsets.before" || bm_fail "the current list changed"
cmp "$BM_DIR/andoffs.bnm" "$BM_WORK/andoffs.before" || bm_fail "the previous list changed"
bm_wait_for "│ 40        │"  # drawn again where the progress window stood

bm_type 'print 8'
bm_keys Enter
# File windows open at random places and may cover the log: bring it forward.
bm_keys F8
bm_wait_for "> print 8"
bm_expect_not "> print 7"
cmp "$BM_DIR/offsets.bnm" "$BM_WORK/offsets.before" || bm_fail "the current list changed later"

bm_keys M-x
bm_wait_exit 0
bm_pass
