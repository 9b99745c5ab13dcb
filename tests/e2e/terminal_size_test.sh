#!/usr/bin/env bash
# A terminal smaller than the start-up layout: windows are moved and shrunk
# onto the desktop at start and whenever the terminal shrinks, so every one
# stays reachable.
. "$(dirname "$0")/lib.sh"
bm_setup

# The frames of all windows lie within the first COLS columns and ROWS rows.
frames_within() {
  local cols=$1 rows=$2 r line
  for r in $(seq 2 $(($(bm_screen | wc -l) - 1))); do
    line=$(bm_row "$r")
    if [ "$r" -gt "$rows" ]; then
      [ -z "$(tr -d '░ ' <<<"$line")" ] || bm_fail "row $r lies below the $rows-row desktop: $line"
    else
      [ -z "$(tr -d '░ ' <<<"${line:$cols}")" ] || bm_fail "row $r reaches past column $cols: $line"
    fi
  done
}
each_window_reachable() {
  local title
  for title in "Offsets" "Game viewer" "Console" "Command line"; do
    bm_keys F6
    bm_wait_active "$title"
  done
}

BM_COLS=60 BM_ROWS=20
bm_start
bm_wait_for "Alt-X Exit"
bm_wait_active "Command line"
bm_tmux resize-window -t bm -x 100 -y 50
bm_wait_for "Alt-X Exit"
bm_wait_cells 50 2 11 "Alt-X Exit"
bm_keys C-l
frames_within 60 19
each_window_reachable

# Shrinking the terminal while it runs moves and shrinks the windows again;
# growing it gives them back the places and sizes they had before.
bm_tmux resize-window -t bm -x 45 -y 15
bm_wait_cells 15 2 11 "Alt-X Exit"
bm_keys C-l
frames_within 45 14
bm_tmux resize-window -t bm -x 100 -y 50
bm_wait_cells 50 2 11 "Alt-X Exit"
bm_keys C-l
frames_within 60 19
bm_wait_for "─┐"  # not only squeezed: the frames reach past column 45 again
each_window_reachable
bm_keys M-x
bm_wait_exit 0
bm_pass
