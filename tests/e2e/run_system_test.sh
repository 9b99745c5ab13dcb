#!/usr/bin/env bash
# "web" and "mail" run xdg-open with the address as one argument (no shell):
# the terminal is given back while it runs and the screen is drawn again
# afterwards. A stand-in xdg-open shows its arguments and waits for Enter.
. "$(dirname "$0")/lib.sh"
bm_setup
mkdir "$BM_DIR/bin"
cat >"$BM_DIR/bin/xdg-open" <<'SCRIPT'
#!/bin/sh
printf 'OPENER GOT %s ARGUMENT(S): [%s]\n' "$#" "$*"
printf '%s\n' "$*" >>"$BRENMARROW_DIR/opened"
read -r answer
SCRIPT
chmod +x "$BM_DIR/bin/xdg-open"
BM_ENV=("PATH=$BM_DIR/bin:$PATH")
bm_start
bm_wait_for "Brenmarrow v0.23 beta"
bm_wait_active "Command line"

bm_type "web"
bm_keys Enter
bm_wait_for "OPENER GOT 1 ARGUMENT(S): [https://brenmarrow.example.org/]"
bm_expect_not "≡  File"            # the program's screen is gone meanwhile
bm_keys Enter                      # the opener ends
bm_wait_for "≡  File  Commands  Window"
bm_wait_for "> web"
bm_expect_not "OPENER GOT"

# The system menu's "Mail the maker" composes "mail".
bm_keys M-Space
bm_wait_for "Mail the maker"
bm_keys m
bm_wait_for "OPENER GOT 1 ARGUMENT(S): [mailto:brenmarrow@example.org]"
bm_keys Enter
bm_wait_for "* mail"
bm_wait_active "Command line"
# Keys reach the program again.
bm_type "print 1"
bm_keys Enter
bm_wait_for "long: 1 == 0x00000001"
bm_keys M-x
bm_wait_exit 0
[ "$(cat "$BM_DIR/opened")" = $'https://brenmarrow.example.org/\nmailto:brenmarrow@example.org' ] ||
  bm_fail "the opener got: $(cat "$BM_DIR/opened")"
bm_pass
