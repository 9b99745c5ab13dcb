#!/usr/bin/env bash
# F3 asks for the file in the file-open dialog: cancelling opens nothing; a
# wildcard narrows the list ("*.*" lists names without a dot too); a chosen
# file opens into the first free slot, and the keyboard stays in the
# command line; the name line recalls the names entered before.
. "$(dirname "$0")/lib.sh"
bm_setup
# A key after an Alt key or a dialog's opening waits out the terminal's
# escape timeout and the dialog's start, or the keys can run together.
pause() { sleep 0.3; }
printf 'saved game one.' > "$BM_WORK/one.sav"
printf 'saved game two.' > "$BM_WORK/two.sav"
printf 'not a save file' > "$BM_WORK/notes.txt"
printf 'a save without a dot' > "$BM_WORK/savegame"
bm_start
bm_wait_for "Command line"

bm_keys F3
bm_wait_for "Open a file"
bm_wait_for "notes.txt"
bm_expect "one.sav"
bm_expect "savegame"
bm_keys Escape
bm_wait_gone "Open a file"
bm_expect_not ".sav "

# A wildcard typed over the offered "*.*" narrows the list.
bm_keys F3
bm_wait_for "notes.txt"
pause
bm_type '*.sav'
bm_keys Enter
bm_wait_gone "notes.txt"
bm_wait_gone "savegame"  # the rows are redrawn from the top
bm_wait_for "two.sav"
bm_type 'two.sav'
bm_keys Enter
bm_wait_for "1 $BM_WORK/two.sav"
bm_wait_for "│$(bm_hex_row 0x00000000 "73 61 76 65 64 20 67") saved g   ▲"
bm_wait_active "Command line"

# Up recalls the last name entered; the file opens again, into slot 2.
bm_keys F3
bm_wait_for "Open a file"
pause
bm_keys Up
bm_keys Enter
bm_wait_for "2 $BM_WORK/two.sav"

bm_keys M-x
bm_wait_exit 0
bm_pass
