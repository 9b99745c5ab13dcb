#!/usr/bin/env bash
# A list of 1 M offsets: the viewer's title counts them, and every row can
# be reached: End shows the last offset, PgUp, Up and Home move from there.
. "$(dirname "$0")/lib.sh"
bm_setup
# Records 0, 4, 8, ..., 4194300: 1048576 of them.
python3 - "$BM_DIR/offsets.bnm" <<'PY'
import struct, sys
with open(sys.argv[1], "wb") as f:
    f.write(b"".join(struct.pack("<i", 4 * i) for i in range(1048576)))
PY

bm_start
bm_wait_for "Offsets (1048576)"
bm_window_menu "Offsets" f
bm_keys End
bm_wait_for "│ 4194300"
bm_keys Up
bm_wait_for "│ 4194296"
bm_keys PgUp
bm_wait_for "│ 4194264"  # a page (9 rows) less one above
bm_keys Home
bm_wait_for "│ 0  "
bm_expect_not "4194300"
bm_keys M-x
bm_wait_exit 0
bm_pass
