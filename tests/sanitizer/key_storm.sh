#!/usr/bin/env bash
# A random key storm against the full-screen program built with
# AddressSanitizer and UndefinedBehaviorSanitizer: thousands of keys over
# every window and dialog (tests/sanitizer/key_storm.py, fixed seeds), plus
# random bytes, escape sequences and mouse clicks. It fails on a crash, on
# any sanitizer report (a leak at exit included, except the toolkit's list
# leak named in lsan.supp), and when the program did not really run under
# the sanitizers or ended early so often that the storm tested nothing.
#
# Needs BRENMARROW_BIN (a sanitizer build of brenmarrow) and BRENMARROW_LNG.
# Optional: STORM_SEEDS (default "1 2 3"), STORM_KEYS (keys per seed, default 1000).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
BM_NAME=key_storm
seeds=${STORM_SEEDS:-1 2 3}
keys_per_seed=${STORM_KEYS:-1000}

libs=$(ldd "$BRENMARROW_BIN")
for lib in libasan libubsan; do
  grep -q "$lib" <<<"$libs" || { echo "FAIL: $BRENMARROW_BIN is not linked with $lib"; exit 1; }
done

bm_setup
reports="$BM_DIR/reports"
mkdir -p "$reports" "$BM_DIR/bin"
# The help menu's web and mail entries start this instead of a browser.
printf '#!/bin/sh\nexit 0\n' >"$BM_DIR/bin/xdg-open"
chmod +x "$BM_DIR/bin/xdg-open"
cp "$here/../../examples/hero.sav" "$here/../../examples/hero-later.sav" "$BM_WORK/"
printf '[Hero]\nGold = 36\nLives = 40\n; a note\n[Other game]\nScore = 97\n' >"$BM_DIR/dudiza_d.ini"
# atexit=1: each run writes ASan's statistics at its end, the proof that the
# program ran instrumented; errors end it with status 1 and a report.
# allow_user_segv_handler=0 and handle_abort=1: the toolkit's own handlers
# for SIGSEGV and SIGABRT end in std::terminate ("terminate called
# recursively") and would hide the stack; the sanitizer reports them.
BM_ENV=("PATH=$BM_DIR/bin:$PATH"
  "ASAN_OPTIONS=log_path=$reports/asan:atexit=1:detect_leaks=1:abort_on_error=0:allow_user_segv_handler=0:handle_abort=1"
  "LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1")
export BM_TIMEOUT=${BM_TIMEOUT:-30}

runs=0
start() {
  runs=$((runs + 1))
  bm_tmux kill-server >/dev/null 2>&1 || true
  bm_start hero.sav hero-later.sav
  bm_wait_for "2 hero-later.sav" 60
}
running() { [ ! -e "$BM_DIR/exit" ]; }
# The run's reports: errors fail the storm; the statistics must be there.
check_reports() {
  local stats errors
  errors=$(grep -lE 'ERROR: |runtime error|SUMMARY: ' "$reports"/* 2>/dev/null || true)
  if [ -n "$errors" ]; then
    for r in $errors; do echo "== $r"; cat "$r"; done
    bm_fail "sanitizer reports in run $runs"
  fi
  stats=$(grep -l 'AddressSanitizer' "$reports"/asan* 2>/dev/null | wc -l || true)
  [ "$stats" -ge "$runs" ] || bm_fail "run $runs left no AddressSanitizer statistics: not instrumented?"
}
# wait_or_end TEXT: waits until the pane shows TEXT; a program that ended
# meanwhile fails the storm with its status and reports.
wait_or_end() {
  local end=$((SECONDS + BM_TIMEOUT))
  while [ $SECONDS -le $end ]; do
    running || { ended; bm_fail "the program ended while '$1' was awaited"; }
    bm_shows "$1" && return 0
    sleep 0.2
  done
  bm_fail "timed out waiting for '$1'"
}
ended() {
  local status
  status=$(cat "$BM_DIR/exit" 2>/dev/null || true)
  [ "$status" = "EXIT:0" ] || { check_reports; bm_fail "the program ended with ${status:-no status} in run $runs"; }
  check_reports
}

# First the sequence that once left the toolkit's window menu dangling:
# typed ahead of a message window's opening, then a dialog.
start
bm_keys S-F1 S-F10 Enter x x Enter
sleep 1
bm_keys F7
wait_or_end "Data size"
bm_keys Escape
bm_wait_gone "Data size"  # an Esc read together with the next key could join it
bm_keys S-F4
wait_or_end "Data size"
bm_keys Escape
bm_wait_gone "Data size"
running || ended

# send_batch LINE...: one tmux call for each run of key names and each run
# of bytes (a line is a key name or "-H" and bytes); "resize C R" resizes the
# terminal once the keys before it were read, and waits a little so that the
# program draws (or holds back) at that size.
send_batch() {
  local line names=() bytes=()
  flush() {
    if [ ${#names[@]} -gt 0 ]; then bm_keys "${names[@]}" 2>/dev/null || true; names=(); fi
    if [ ${#bytes[@]} -gt 0 ]; then bm_keys -H "${bytes[@]}" 2>/dev/null || true; bytes=(); fi
  }
  for line in "$@"; do
    if [ "${line#resize }" != "$line" ]; then
      flush
      local size=()
      read -r -a size <<<"${line#resize }"
      bm_wait_read 2>/dev/null || true
      bm_tmux resize-window -t bm -x "${size[0]}" -y "${size[1]}" 2>/dev/null || true
      sleep 0.2
    elif [ "${line#-H }" != "$line" ]; then
      [ ${#names[@]} -gt 0 ] && flush
      local more=()
      read -r -a more <<<"${line#-H }"
      bytes+=("${more[@]}")
    else
      [ ${#bytes[@]} -gt 0 ] && flush
      names+=("$line")
    fi
  done
  flush
}

sent=0
for seed in $seeds; do
  batch=()
  while IFS= read -r line; do
    if [ "$line" != "--" ]; then batch+=("$line"); continue; fi
    if ! running; then
      ended
      start
    fi
    send_batch "${batch[@]}"
    sent=$((sent + ${#batch[@]}))
    batch=()
    sleep 0.05
  done < <(python3 "$here/key_storm.py" "$seed" "$keys_per_seed")
done

# Leave every dialog and menu, then quit the normal way so that the leak
# check at exit runs. On a busy machine an Esc can be read together with
# the key after it and the two taken for one: so the whole is tried again.
for _ in 1 2 3; do
  running || break
  for _ in 1 2 3 4 5 6; do bm_keys Escape; sleep 0.4; done
  bm_keys M-x
  end=$((SECONDS + 20))
  while running && [ $SECONDS -le $end ]; do sleep 0.2; done
done
running && bm_fail "the program did not quit after the storm"
ended
# A storm that mostly hit a program starting up again tested little.
[ "$runs" -le $((sent / 100 + 2)) ] || bm_fail "the program was restarted $runs times for $sent keys"
echo "$sent keys in $runs runs"
bm_pass
