#!/usr/bin/env bash
# The menu bar's menus with every entry and its key text, opened with their
# Alt letters, Alt-Space and F10; entries run their commands. Clicking a
# status-line item runs its command.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"

menu_shows() { for entry in "$@"; do bm_wait_for "$entry"; done; }

bm_keys M-Space
menu_shows "│ Video mode      Shift-F10 │" "│ Help                   F1 │" "│ About                     │" \
  "│ Credits          Shift-F1 │" \
  "│ Mail the maker            │" "│ Web page                  │"
bm_keys Escape
bm_wait_gone "Video mode"
bm_keys M-f
menu_shows "│ Open...      F3 │" "│ Suspend  Ctrl-Z │" "│ Exit      Alt-X │"
bm_keys Escape
bm_wait_gone "Open...      F3"
bm_keys M-c
menu_shows "│ Search...         F7 │" "│ Compare...        F4 │" "│ Put...      Shift-F4 │"
bm_keys Escape
bm_wait_gone "Search...         F7"
bm_keys M-w
menu_shows "│ Size/Move        Ctrl-F5 │" "│ Zoom                  F5 │" "│ Next                  F6 │" \
  "│ Previous        Shift-F6 │" "│ Close             Alt-F3 │" "│ Console input            │" \
  "│ Console output        F8 │" \
  "│ Offset viewer            │" "│ Game viewer              │"
bm_keys Escape
bm_wait_gone "Size/Move"

# F10 selects the bar (the system menu's title turns green); Enter opens
# the menu, a letter chooses.
bm_keys F10
end=$((SECONDS + BM_TIMEOUT))
until bm_tmux capture-pane -e -p -t "$BM_TARGET" | sed -n 1p | grep -qF $'\e[42m ≡'; do
  [ $SECONDS -le $end ] || bm_fail "F10 did not select the menu bar"
  sleep 0.1
done
bm_keys Enter
bm_wait_for "Video mode"
bm_keys a
bm_wait_for "* show about"
bm_wait_for "About Brenmarrow"
bm_keys Enter
bm_wait_gone "About Brenmarrow"
bm_keys M-Space
bm_wait_for "Video mode"
bm_keys v
bm_wait_for "* video"
bm_keys M-Space
bm_wait_for "Mail the maker"
bm_keys c
bm_wait_for "CreditZ"
bm_keys Escape
bm_wait_gone "CreditZ"

# Keys work again once a menu closed with no window left to return to.
bm_wait_active "Command line"
bm_keys M-F3
bm_wait_gone "Command line"

# The status line: "Alt-F3 Close" hides the active window, "F8 Console"
# shows the output window.
bm_wait_active "Console"
bm_click 18 50
bm_wait_gone "Brenmarrow v0.23 beta"
bm_click 30 50
bm_wait_for "* show con out"
bm_wait_active "Console"
bm_keys M-x
bm_wait_exit 0
bm_pass
