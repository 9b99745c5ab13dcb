#!/usr/bin/env bash
# The keyboard stays where the user typed: after a typed "open" the next
# typed line runs; after a click on Run the keyboard is back in the line.
# Entering a dialog field selects its text, so typing replaces it; the start
# and stop fields take 11 characters; the search dialog's Drift field
# composes drift=N. Dialogs and message windows open no control menu, and
# keys typed ahead of the credits window's opening leave nothing dangling.
. "$(dirname "$0")/lib.sh"
bm_setup
# The log in front (a file window may cover it), then the keyboard back in
# the command line through the Window menu.
log_shows() {
  bm_keys F8
  bm_wait_for "$1"
  bm_window_menu "Command line" i
}
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/a.sav"
printf 'second file.' > "$BM_WORK/b.sav"
bm_start a.sav
bm_wait_for "1 a.sav"
bm_wait_active "Command line"

# A typed open: the new window shows, the keyboard stays in the line.
bm_type 'open b.sav'
bm_keys Enter
bm_wait_for "2 b.sav"
bm_wait_active "Command line"
bm_type 'print 7'
bm_keys Enter
log_shows "> print 7"

# A click on Run runs the line and gives the keyboard back to it. The line
# is two rows above the button.
row=$(bm_screen | grep -n ' Run ' | head -n 1 | cut -d: -f1)
[ -n "$row" ] || bm_fail "no Run button on the screen"
line=$(bm_row "$row")
before=${line%% Run *}
col=$((${#before} + 3))  # 1-based, on the R
bm_type 'print 8'
bm_wait_row $((row - 2)) "print 8"
bm_tmux send-keys -t "$BM_TARGET" -l $'\e[<0;'"$col;$row"'M'
bm_tmux send-keys -t "$BM_TARGET" -l $'\e[<0;'"$col;$row"'m'
# The line is emptied when it runs, after the keyboard went back to it.
line_ran() { [[ "$(bm_row $((row - 2)))" != *"print 8"* ]]; }
bm_wait_until "the click on Run ran the line" line_ran
bm_type 'print 9'
bm_keys Enter
log_shows "> print 9"
bm_expect "> print 8"

# The search dialog: typing replaces the selected value; 11-character
# start and stop offsets are kept whole; Drift composes drift=N.
bm_keys F7
bm_wait_for "Data size"
bm_type '66'
bm_wait_for "Data   66  "
bm_alt r
bm_type '-2147483648'
bm_alt p
bm_type '2147483647'
bm_alt i
bm_type '100'
bm_keys Enter
bm_wait_gone "Data size"
bm_keys F8
bm_wait_for "* search 2 66 drift=100 alignment=1 start=-2147483648 stop=2147483647"
bm_keys F7
bm_wait_for "Data size"
bm_type '67'
bm_alt i
bm_keys BSpace
bm_keys Enter
bm_wait_gone "Data size"
bm_keys F8
bm_wait_for "* search 2 67 alignment=1 start=-2147483648 stop=2147483647"

# The compare dialog's start field takes 11 characters too.
bm_keys F4
bm_wait_for "Data size"
bm_alt r
bm_type '15000000001'
bm_keys Enter
bm_wait_gone "Data size"
bm_keys F8
bm_wait_for "* compare 2 != 2 alignment=1 start=15000000001 stop=0"

# Shift-F10 and the title bar's left corner open no control menu in a
# dialog or a message window.
bm_keys F7
bm_wait_for "Data size"
bm_keys S-F10
sleep 0.5
bm_expect_not "Move/Size"
# The dialog's title bar is the row above its frame; its left corner is
# above the frame's corner.
title=$(bm_screen | grep -nE ' Search( |$)' | tail -n 1 | cut -d: -f1)
line=$(bm_row "$title")
before=${line%%Search*}
frame=$(bm_row $((title + 1)))
frame=${frame:0:${#before}}
corner=${frame%┌*}
left=$((${#corner} + 1))
bm_tmux send-keys -t "$BM_TARGET" -l $'\e[<0;'"$left;$title"'M'
bm_tmux send-keys -t "$BM_TARGET" -l $'\e[<0;'"$left;$title"'m'
sleep 0.5
bm_expect_not "Move/Size"
bm_expect "Data size"
bm_keys Escape
bm_wait_gone "Data size"

# Typed ahead of the credits window's opening: Shift-F10 opens nothing, Enter
# closes it, the x's are typed into the line; the next dialog opens fine.
bm_keys S-F1 S-F10 Enter x x Enter
sleep 1
bm_expect_not "Move/Size"
bm_keys F7
bm_wait_for "Data size"
bm_keys Escape
bm_wait_gone "Data size"
sleep 0.5
bm_keys S-F4
bm_wait_for "Data size"
bm_keys Escape
bm_wait_gone "Data size"

bm_keys M-x
bm_wait_exit 0
bm_pass
