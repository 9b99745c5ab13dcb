#!/usr/bin/env bash
# Help inside the program: F1 opens the help window with every key and every
# command (scrollable to the last one), Esc hides it; "help search" shows the
# search command's usage and example; an unknown topic is logged. Ctrl-Z
# gives the terminal back to the shell that started the program, and fg
# brings the screen back whole, answering keys; without a shell with job
# control it stays and says why.
. "$(dirname "$0")/lib.sh"
bm_setup
cp "$(dirname "$0")/../../examples/hero.sav" "$BM_WORK/"

bm_start hero.sav
bm_wait_for "1 hero.sav"
bm_wait_active "Command line"

bm_keys F1
bm_wait_for "Opens the menu bar"
bm_wait_for "Alt-1..Alt-9"
bm_wait_for "Shift-F10             Video mode"
bm_wait_for "open [filename [winno]]"
bm_wait_active "Help"
# The last command's example is further down: End shows it.
bm_keys End
bm_wait_for "e.g. back"
bm_keys Escape
bm_wait_gone "e.g. back"
bm_wait_active "Command line"

bm_type "help search"
bm_keys Enter
bm_wait_for "Help: search"
bm_wait_for "search | find fileNo data"
bm_wait_for "e.g. search 1 1234 dataSize=2"
bm_expect_not "Opens the menu bar"
bm_keys Escape
bm_wait_gone "Help: search"
bm_wait_active "Command line"
bm_type "help nosuch"
bm_keys Enter F8
bm_wait_for "No help for nosuch: no such command."

# Started without job control (the pane's shell runs it in the pane's own
# orphaned group), Ctrl-Z cannot stop it: it says so and keeps the terminal.
# Handing the terminal over anyway made a Ctrl-\ typed right after raise
# SIGQUIT in the whole group, which aborted the program.
for _ in $(seq 20); do bm_keys -H 1a 1c 1a 1c; done
bm_wait_for "Cannot suspend: no shell with job control started the program."
bm_keys M-x
bm_wait_exit 0

# Ctrl-Z and fg need a shell with job control: the program runs from an
# interactive one in the pane.
bm_tmux kill-server
rm -f "$BM_DIR/exit"
bm_tmux -u start-server \; new-session -d -s bm -x 80 -y 50 -c "$BM_WORK" \
  "env -i PATH=$PATH HOME=$BM_WORK TERM=$BM_TERM PS1='shell$ ' bash --norc -i"
bm_wait_for "shell$"
bm_type "BRENMARROW_DIR=$BM_DIR LANG=C.UTF-8 LC_ALL=C.UTF-8 $(printf '%q' "$BRENMARROW_BIN") hero.sav"
bm_keys Enter
bm_wait_for "1 hero.sav"
bm_wait_for "Alt-X Exit"
bm_keys C-z
bm_wait_for "Stopped"
bm_wait_gone "Alt-X Exit"
bm_type "echo still here"
bm_keys Enter
bm_wait_for "still here"
bm_type "fg"
bm_keys Enter
bm_wait_for "Alt-X Exit"
bm_wait_for "1 hero.sav"
bm_expect_not "still here"
# It answers keys: a typed command runs.
bm_wait_active "Command line"
bm_type "print 7"
bm_keys Enter F8
bm_wait_for "> print 7"
bm_keys M-x
# The shell's status of the job it continued.
bm_wait_output "Thank you for using Brenmarrow."
bm_type "echo \"EXIT:\$?\" > $BM_DIR/exit"
bm_keys Enter
bm_wait_exit 0
bm_pass
