#!/usr/bin/env bash
# The diff window: after "diff 1 2" it shows both files side by side from
# their first difference (two bytes changed at 0x100), n and the Next button
# move to the second (16 bytes inserted at 0x800), p back to the first, and
# Enter scrolls the file windows to it, with the newer file's window in front.
# It follows the terminal's size. Against a snapshot it shows that nothing changed.
. "$(dirname "$0")/lib.sh"
bm_setup
python3 - "$BM_WORK" <<'PY'
import random, sys
work = sys.argv[1]
rng = random.Random(23)
older = bytearray(rng.randrange(256) for _ in range(4000))
older[0x100:0x102] = b"\x11\x22"
newer = older[:0x100] + b"\xaa\xbb" + older[0x102:0x800] + b"INSERTEDINSERTED" + older[0x800:]
open(work + "/a.bin", "wb").write(older)
open(work + "/b.bin", "wb").write(newer)
PY

bm_start a.bin b.bin
bm_wait_for "2 b.bin"
bm_type 'diff 1 2'
bm_keys Enter
bm_wait_for "Differences: file 1 -> file 2"
bm_wait_for "Difference 1 of 2: 0x100 -> 0x100"
# The changed bytes on both sides of one row.
bm_wait_for "00000100: 11 22"
bm_wait_for "00000100: aa bb"

# A shorter terminal moves and shrinks the window (in front) onto the
# screen, its position line and buttons in sight; it comes back whole.
bm_tmux resize-window -t bm -x 80 -y 24
bm_wait_row 24 "Alt-X Exit"
bm_wait_for "Difference 1 of 2: 0x100 -> 0x100"
bm_wait_for "Previous"
bm_tmux resize-window -t bm -x 80 -y 50
bm_wait_row 50 "Alt-X Exit"
bm_wait_for "Difference 1 of 2: 0x100 -> 0x100"

bm_type n
bm_wait_for "Difference 2 of 2: 0x800 -> 0x800"
bm_wait_for "00000800: 49 4e 53 45 52 54 45 44"  # the inserted "INSERTED", right side only
bm_type p
bm_wait_for "Difference 1 of 2: 0x100 -> 0x100"

# The Next button, clicked where it is drawn.
row=$(bm_screen | grep -n "Next" | tail -1 | cut -d: -f1)
col=$(bm_row "$row" | python3 -c 'import sys; print(sys.stdin.read().index("Next") + 1)')
bm_click "$col" "$row"
bm_wait_for "Difference 2 of 2: 0x800 -> 0x800"
bm_type p
bm_wait_for "Difference 1 of 2: 0x100 -> 0x100"

# Enter: the newer file's window comes to the front at the changed bytes.
bm_keys Enter
bm_wait_active "2 b.bin"
# Its rows hold 7 bytes: 0x100 is the fifth of the row at 0xfc.
changed_row_shown() { bm_screen | grep -E '000000fc: ([0-9a-f]{2} ){4}aa bb' > /dev/null; }
bm_wait_until "the file window shows the changed bytes" changed_row_shown

# One file against its snapshot: the same window, retitled, with nothing to show.
bm_window_menu "Command line" i
bm_wait_active "Command line"
bm_type 'snapshot 2'
bm_keys Enter
bm_type 'diff 2'
bm_keys Enter
bm_wait_for "Differences: snapshot of file 2 -> file 2"
bm_wait_for "No differences."

bm_keys M-x
bm_wait_exit 0
bm_pass
