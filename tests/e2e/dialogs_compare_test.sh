#!/usr/bin/env bash
# F4 opens the compare dialog with the first file field on the current slot
# and the second on another open slot; OK composes the compare line, which
# runs and fills the offset viewer.
# The next opening keeps the accepted operator and options; Esc sends
# nothing. The Commands menu's Back puts the list the last pass replaced back.
. "$(dirname "$0")/lib.sh"
bm_setup
slow() { for key in "$@"; do bm_keys "$key"; sleep 0.2; done; }
printf 'ABCDEFGH' > "$BM_WORK/a.sav"
printf 'ABCXEFGY' > "$BM_WORK/b.sav"

bm_start a.sav b.sav
bm_wait_for "2 b.sav"
bm_keys F4
bm_wait_for "Data size"
# The second file opened last is the current slot; the other one is second.
bm_wait_for "First   2 "
bm_wait_for "With   1 "
bm_keys Enter
bm_wait_for "│ 2         │"
bm_keys F8
bm_wait_for "* compare 2 != 1 alignment=1 start=0 stop=0"
bm_wait_for "Comparing b.sav != a.sav"

# Again: "==" through the operator label, 1 byte by its hot key Alt-1.
bm_keys F4
bm_wait_for "Data size"
bm_alt e
slow Space
bm_alt 1
bm_keys Enter
bm_wait_gone "Data size"
bm_keys F8
line=$(bm_screen | grep -o '\* compare [0-9] == [0-9] dataSize=1 alignment=1 start=0 stop=0' || true)
for _ in $(seq 50); do
  [ -n "$line" ] && break
  sleep 0.1
  line=$(bm_screen | grep -o '\* compare [0-9] == [0-9] dataSize=1 alignment=1 start=0 stop=0' || true)
done
[ -n "$line" ] || bm_fail "no compare line with == and dataSize=1"

# The accepted operator and size are shown again; Esc sends nothing.
bm_keys F4
bm_wait_for "Data size"
bm_wait_for "(•) =="
bm_wait_for "(•) 1 byte"
sleep 0.3; bm_keys Escape
bm_wait_gone "Data size"
# The log (still in front) ends with the echo of the F8 before the dialog,
# after the comparison's count; the log is drawn again where the dialog stood.
log_after_comparison() { bm_screen | grep -A"$1" -F "Comparing b.sav == a.sav" | tail -1 | grep -qF "$2"; }
bm_wait_until "the comparison logged its count" log_after_comparison 1 "Found 6 offsets."
bm_wait_until "the log ends with the last echo" log_after_comparison 2 "* show con out"
[ "$(bm_screen | grep -A3 -F "Comparing b.sav == a.sav" | tail -2 | grep -c "compare\|show con")" = 1 ] \
  || bm_fail "a cancelled dialog sent a line"

# Back in the Commands menu brings the list of the first comparison back.
bm_keys M-c
bm_wait_for "Back list"
bm_keys b
bm_wait_for "Back to the previous offset list (3 offsets)"
bm_keys M-x
bm_wait_exit 0
bm_pass
