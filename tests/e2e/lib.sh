# Shared helpers for the end-to-end tests that drive build/brenmarrow in tmux.
#
# Source it from a *_test.sh script:
#   . "$(dirname "$0")/lib.sh"
#   bm_setup                     # temp program directory, private tmux socket, cleanup trap
#   bm_start hero.sav            # runs the program (in $BM_WORK) inside a fixed-size pane
#   bm_wait_for "Brenmarrow v0.23 beta"
#   bm_type "print 0x141"; bm_keys Enter
#   bm_keys M-x; bm_wait_exit 0
#
# Every run gets its own program directory ($BM_DIR, exported to the program as
# BRENMARROW_DIR, holding a copy of english.lng) and its own working directory
# ($BM_WORK, the program's current directory). The tmux server listens on a
# private socket and is killed on every exit path. Every wait polls the pane
# (or a file) through bm_wait_until until a timeout; the one fixed pause is
# bm_alt's, after the program has read the Alt key.
#
# Needs BRENMARROW_BIN (the program) and BRENMARROW_LNG (lang/english.lng).
# Optional: BM_TERM (TERM inside the pane, default tmux-256color),
# BM_COLS/BM_ROWS (pane size, default 80x50), BM_TIMEOUT (seconds per wait, default 10),
# BM_ENV (an array of extra VAR=value words for the program's environment).

set -euo pipefail
export LC_ALL=C.UTF-8  # the pane holds UTF-8; cell ranges count characters

: "${BRENMARROW_BIN:?BRENMARROW_BIN must name the brenmarrow binary}"
: "${BRENMARROW_LNG:?BRENMARROW_LNG must name lang/english.lng}"

BM_TERM=${BM_TERM:-tmux-256color}
BM_COLS=${BM_COLS:-80}
BM_ROWS=${BM_ROWS:-50}
BM_TIMEOUT=${BM_TIMEOUT:-10}
BM_NAME=$(basename "$0" .sh)
BM_SOCKET="bm$$-${BM_NAME}"
BM_DIR=""
BM_WORK=""
BM_TARGET="bm:0.0"
BM_ENV=()

bm_tmux() { tmux -L "$BM_SOCKET" -f /dev/null "$@"; }

# bm_alt KEY: Alt-KEY, then a pause once the program has read it: keys read
# together with one that moves the focus still reach the old focus, and a
# key sent right after an Alt key can run together with it within the
# terminal's escape timeout.
bm_alt() { bm_keys "M-$1"; bm_wait_read; sleep 0.3; }

# bm_wait_read: waits until the program has read every key sent to the pane
# (the terminal's input queue is empty); it handles them before it reads
# again. Any tmux command is served after tmux wrote the keys to the pane.
bm_wait_read() {
  local tty
  tty=$(bm_tmux display-message -p -t "$BM_TARGET" '#{pane_tty}') || return 0
  bm_wait_until "the program has read its keys" bm_keys_read "$tty"
}

# bm_keys_read TTY: whether the terminal's input queue is empty.
bm_keys_read() {
  local queued
  queued=$(python3 -c 'import fcntl, os, struct, sys, termios
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
print(struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, bytes(4)))[0])' "$1" 2>/dev/null) || queued=0
  [ "$queued" = 0 ]
}

# bm_filled_save NAME SIZE FILL [OFFSET TEXT]...: writes $BM_WORK/NAME, SIZE
# bytes of the character FILL with each ASCII TEXT placed at its OFFSET.
bm_filled_save() {
  python3 - "$BM_WORK/$1" "${@:2}" <<'PY'
import sys
path, size, fill, placed = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
data = bytearray(fill.encode() * size)
for offset, text in zip(placed[0::2], placed[1::2]):
    data[int(offset):int(offset) + len(text)] = text.encode()
open(path, "wb").write(data)
PY
}

# bm_wait_file FILE LINE...: waits until FILE holds exactly these lines, each
# ended by a line feed.
bm_wait_file() {
  local file=$1 want
  shift
  want=$(printf '%s\n' "$@"; printf x)
  bm_wait_until -t "$BM_TIMEOUT" "" bm_file_is "$file" "$want" && return 0
  echo "---- $file ----" >&2; cat -A "$file" >&2 || true
  bm_fail "$file does not hold: $*"
}

# bm_file_is FILE TEXT: whether FILE followed by an x reads TEXT.
bm_file_is() { [ "$(cat "$1" 2>/dev/null; printf x)" = "$2" ]; }

bm_cleanup() {
  bm_tmux kill-server >/dev/null 2>&1 || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$BM_SOCKET"  # tmux leaves the socket file behind
  [ -n "$BM_DIR" ] && rm -rf "$BM_DIR"
  [ -n "$BM_WORK" ] && rm -rf "$BM_WORK"
  return 0
}

# Creates the program directory with the language file and the working
# directory, and installs the cleanup trap.
bm_setup() {
  trap bm_cleanup EXIT
  trap 'exit 130' INT TERM
  BM_DIR=$(mktemp -d "${TMPDIR:-/tmp}/bm-dir.XXXXXX")
  BM_WORK=$(mktemp -d "${TMPDIR:-/tmp}/bm-work.XXXXXX")
  cp "$BRENMARROW_LNG" "$BM_DIR/english.lng"
}

# bm_settings LINE...: writes brenmarw.ini in the program directory.
bm_settings() { printf '%s\n' "$@" > "$BM_DIR/brenmarw.ini"; }

# bm_start [ARG...]: starts the program in a new tmux server. Its exit status
# lands in $BM_DIR/exit as "EXIT:<n>"; the pane stays open afterwards so that
# what the program wrote after restoring the screen can still be captured.
bm_start() {
  rm -f "$BM_DIR/exit"
  local cmd
  cmd=$(printf '%q ' env "TERM=$BM_TERM" "BRENMARROW_DIR=$BM_DIR" LANG=C.UTF-8 LC_ALL=C.UTF-8 ${BM_ENV[@]+"${BM_ENV[@]}"} \
    sh -c '"$0" "$@"; echo "EXIT:$?" > "$BRENMARROW_DIR/exit"' "$BRENMARROW_BIN" "$@")
  # remain-on-exit is set in the same command queue, before a program that
  # ends at once could take the server down with its pane.
  bm_tmux -u start-server \; set-option -g remain-on-exit on \; \
    new-session -d -s bm -x "$BM_COLS" -y "$BM_ROWS" -c "$BM_WORK" "cd $(printf '%q' "$BM_WORK") && $cmd"
}

# The pane's text, one line per row.
bm_screen() { bm_tmux capture-pane -p -t "$BM_TARGET"; }

# bm_shows TEXT: whether the pane shows TEXT now. The pane is read whole
# before it is searched: with pipefail, grep -q leaving early would fail the
# capture with SIGPIPE.
bm_shows() {
  local screen
  screen=$(bm_screen) || return 1
  grep -qF -- "$1" <<<"$screen"
}

# bm_fail MESSAGE: prints the message and the pane, then fails the test.
bm_fail() {
  echo "FAIL ($BM_NAME): $*" >&2
  echo "---- screen ----" >&2
  bm_screen >&2 || true
  echo "----------------" >&2
  exit 1
}

# bm_wait_for TEXT [TIMEOUT]: waits until the pane shows TEXT (a fixed string).
bm_wait_for() {
  bm_wait_until -t "${2:-$BM_TIMEOUT}" "" bm_shows "$1" || bm_fail "timed out waiting for '$1'"
}

# bm_wait_output TEXT [TIMEOUT]: waits until TEXT is anywhere in what the
# pane has shown, scrolled-off history included: for what the program wrote
# after it gave the screen back (tmux may scroll it away when the pane dies).
bm_wait_output() {
  bm_wait_until -t "${2:-$BM_TIMEOUT}" "" bm_output_has "$1" || bm_fail "timed out waiting for '$1' in the output"
}

# bm_output_has TEXT: whether the pane has shown TEXT, history included.
bm_output_has() {
  local all
  all=$(bm_tmux capture-pane -p -S - -t "$BM_TARGET") || return 1
  grep -qF -- "$1" <<<"$all"
}

# bm_wait_gone TEXT [TIMEOUT]: waits until the pane no longer shows TEXT.
bm_wait_gone() {
  bm_wait_until -t "${2:-$BM_TIMEOUT}" "" bm_not_shown "$1" || bm_fail "timed out waiting for '$1' to disappear"
}

bm_not_shown() { ! bm_shows "$1"; }

# bm_wait_count TEXT N [TIMEOUT]: waits until exactly N pane lines contain TEXT.
bm_wait_count() {
  bm_wait_until -t "${3:-$BM_TIMEOUT}" "" bm_count_is "$1" "$2" ||
    bm_fail "expected $2 lines with '$1', saw $(bm_lines_with "$1")"
}

# bm_lines_with TEXT: how many pane lines contain TEXT.
bm_lines_with() { bm_screen | grep -cF -- "$1" || true; }  # grep -c reads all of it
bm_count_is() { [ "$(bm_lines_with "$1")" = "$2" ]; }

# bm_row N: the text of pane row N (1-based).
bm_row() { bm_screen | sed -n "${1}p"; }

# bm_cells ROW FROM TO: the characters of pane row ROW in columns FROM..TO
# (1-based, inclusive), trailing blanks kept.
bm_cells() {
  local line
  line=$(bm_tmux capture-pane -p -N -t "$BM_TARGET" | sed -n "${1}p")
  printf '%s' "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}

# bm_is_active TITLE: whether the window with that title is the active one:
# its title is drawn in white (97, or bold 37 where only 8 colours exist),
# an inactive one in grey.
bm_is_active() {
  local screen found
  screen=$(bm_tmux capture-pane -e -p -t "$BM_TARGET") || return 1
  found=$(grep -oE -- $'(\e\\[[0-9;]*m)+ *'"$1"$'( |\e|$)' <<<"$screen" | head -n 1) || true
  [ -n "$found" ] || return 1
  found=${found%%"$1"*}
  grep -qE -- $'(\e\\[(97|37)m) *$' <<<"$found"
}

# bm_wait_cells ROW FROM TO TEXT [TIMEOUT]: waits until columns FROM..TO of
# pane row ROW read TEXT.
bm_wait_cells() {
  local row=$1 from=$2 to=$3 text=$4
  bm_wait_until -t "${5:-$BM_TIMEOUT}" "" bm_cells_are "$row" "$from" "$to" "$text" ||
    bm_fail "row $row, columns $from..$to: expected '$text', saw '$(bm_cells "$row" "$from" "$to")'"
}

bm_cells_are() { [ "$(bm_cells "$1" "$2" "$3")" = "$4" ]; }

# bm_wait_row ROW TEXT [TIMEOUT]: waits until pane row ROW holds TEXT. A window
# opens with an animation, so its title row may follow its frame.
bm_wait_row() {
  bm_wait_until -t "${3:-$BM_TIMEOUT}" "" bm_row_has "$1" "$2" || bm_fail "row $1 lacks '$2'"
}

bm_row_has() {
  local line
  line=$(bm_row "$1") || true
  [[ "$line" == *"$2"* ]]
}

# bm_wait_active TITLE [TIMEOUT]: waits until the window with that title is
# the active one. Keys sent in the same burst as a focus change may still
# reach the old focus, so wait for this before typing into a newly selected
# window.
bm_wait_active() {
  bm_wait_until -t "${2:-$BM_TIMEOUT}" "" bm_is_active "$1" ||
    bm_fail "timed out waiting for '$1' to be the active window"
}

# bm_window_menu TITLE KEY...: chooses an entry of the Window menu by KEY...
# and waits until the window TITLE is the active one. Each step waits for
# the screen: keys sent in the same burst as the menu's opening or closing
# still reach the widget that had the focus before.
bm_window_menu() {
  local title=$1
  shift
  bm_keys M-w
  bm_wait_for "Size/Move"
  bm_keys "$@"
  bm_wait_gone "Size/Move"
  bm_wait_active "$title"
}

# bm_wait_until [-t SECONDS] DESCRIPTION COMMAND...: waits until COMMAND
# succeeds (at most BM_TIMEOUT seconds, or SECONDS), polling every tenth of
# a second; on a timeout it fails the test, or with an empty DESCRIPTION
# returns 1 so that the caller says what it saw. Every wait of this file is
# one; tests use it for what the program does besides drawing, such as
# writing a file, which may come after the screen changed.
bm_wait_until() {
  local limit=$BM_TIMEOUT
  if [ "$1" = -t ]; then
    limit=$2
    shift 2
  fi
  local what=$1 end=$((SECONDS + limit))
  shift
  until "$@"; do
    if [ $SECONDS -gt $end ]; then
      [ -n "$what" ] || return 1
      bm_fail "timed out waiting until $what"
    fi
    sleep 0.1
  done
}

# bm_wait_bytes FILE OFFSET HEX: waits until FILE holds the bytes HEX (two
# lower-case hex digits each, no blanks) at OFFSET. A window's closing can
# reach the screen before the program goes on to write the file.
bm_wait_bytes() {
  bm_wait_until "" bm_bytes_are "$1" "$2" "$3" ||
    bm_fail "$1 holds '$(bm_bytes_at "$1" "$2" $((${#3} / 2)))' at offset $2, expected $3"
}

# bm_bytes_at FILE OFFSET COUNT: the bytes as hex digits, no blanks.
bm_bytes_at() { od -An -tx1 -j "$2" -N "$3" "$1" 2>/dev/null | tr -d ' \n' || true; }
bm_bytes_are() { [ "$(bm_bytes_at "$1" "$2" $((${#3} / 2)))" = "$3" ]; }

# bm_expect TEXT: the pane shows TEXT now (no waiting).
bm_expect() { bm_shows "$1" || bm_fail "expected '$1' on the screen"; }

# bm_expect_not TEXT: the pane does not show TEXT now.
bm_expect_not() { ! bm_shows "$1" || bm_fail "did not expect '$1' on the screen"; }

# bm_keys KEY...: tmux key names (Enter, F8, M-x, S-F6, C-F5, Up, ...).
bm_keys() { bm_tmux send-keys -t "$BM_TARGET" "$@"; }

# bm_type TEXT: types TEXT literally.
bm_type() { bm_tmux send-keys -t "$BM_TARGET" -l -- "$1"; }

# bm_raw BYTES: sends a raw escape sequence as the terminal would.
bm_raw() { bm_tmux send-keys -t "$BM_TARGET" -l -- "$1"; }

# bm_click X Y: a left click (press and release) at the 1-based screen cell,
# injected as SGR mouse reports.
bm_click() {
  bm_raw $'\e[<0;'"$1;$2M"
  bm_raw $'\e[<0;'"$1;$2m"
}

# bm_wait_exit [STATUS] [TIMEOUT]: waits for the program to end; with STATUS,
# fails unless it ended with that exit status.
bm_wait_exit() {
  local want=${1:-} got
  bm_wait_until -t "${2:-$BM_TIMEOUT}" "" test -s "$BM_DIR/exit" || bm_fail "the program did not end"
  got=$(bm_exit_status)
  [ -z "$want" ] || [ "$got" = "$want" ] || bm_fail "exit status $got, expected $want"
}

# bm_exit_status: the status written by a finished run.
bm_exit_status() { sed -n 's/^EXIT://p' "$BM_DIR/exit"; }

# bm_pass: reports success.
bm_pass() { echo "PASS ($BM_NAME)"; }

# bm_hex_row OFFSET HEX [CHARS]: a file window's dump row as the view draws
# it: the offset (a number) in eight hex digits, the bytes' hex text, the
# vertical line and, with CHARS, the character column. Tests build rows
# with it, so a change of the row layout is made here only.
bm_hex_row() {
  local row
  row=$(printf '%08x: %s │' "$1" "$2")
  [ $# -ge 3 ] && row+=" $3"
  printf '%s' "$row"
}

# bm_hex_start OFFSET HEX: the start of a dump row: its offset and the hex
# text of its first bytes.
bm_hex_start() { printf '%08x: %s' "$1" "$2"; }

# bm_program_pid: the process id of the running program, found among the
# descendants of the pane's shell by its name.
bm_program_pid() {
  local pids name
  name=$(basename "$BRENMARROW_BIN")
  pids=$(bm_tmux display-message -p -t "$BM_TARGET" '#{pane_pid}')
  while [ -n "$pids" ]; do
    for pid in $pids; do
      [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "${name:0:15}" ] && { echo "$pid"; return 0; }
    done
    pids=$(for pid in $pids; do ps -o pid= --ppid "$pid"; done | tr -d ' ')
  done
  bm_fail "no running $name"
}

# bm_cpu_ticks PID: the CPU time the process has used, in clock ticks.
bm_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# bm_expect_idle PID [SECONDS]: the process used at most a tenth of one CPU
# over SECONDS (default 2) while nothing happened.
bm_expect_idle() {
  local pid=$1 secs=${2:-2} before after hz
  hz=$(getconf CLK_TCK)
  before=$(bm_cpu_ticks "$pid")
  sleep "$secs"
  after=$(bm_cpu_ticks "$pid")
  [ $((after - before)) -le $((hz * secs / 10)) ] ||
    bm_fail "busy while idle: $((after - before)) ticks of CPU in $secs s (at most $((hz * secs / 10)))"
}
