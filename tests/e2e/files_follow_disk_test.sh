#!/usr/bin/env bash
# A file window follows its file on disk: a game that rewrites the save in
# place while the window shows it is seen as soon as the window gets the
# focus (new bytes, the log names both sizes); one that replaces the save by
# a new file is seen before the next command, whose put goes into the new
# file. The undo entry of the Commands menu undoes the last put of the run
# whatever window has the focus; the replaced save's copy is in the backups
# folder, and nothing but the save is in its folder.
. "$(dirname "$0")/lib.sh"
bm_setup
bm_settings "ConfirmPut=0"
printf 'ABCDEFGHIJKLMNOP' > "$BM_WORK/game.sav"
bm_start game.sav
bm_wait_for "│00000000: 41 42 43 44 45 46 47 │ ABCDEFG   ▲"

# In place: the same file (same inode), longer and with other bytes.
printf 'abcdefghijklmnopqrst' 1<> "$BM_WORK/game.sav"
bm_alt 1
bm_wait_for "│00000000: 61 62 63 64 65 66 67 │ abcdefg   ▲"
bm_keys F8
bm_wait_for '"game.sav" changed on disk (16 bytes before, 20 bytes now)'

# Replaced: a new file renamed over the save between two commands.
printf 'XYZXYZXYZXYZXYZXYZXYZXYZ' > "$BM_WORK/new.sav"
mv "$BM_WORK/new.sav" "$BM_WORK/game.sav"
bm_window_menu "Command line" i
bm_type 'put 1 1 0x41'
bm_keys Enter
bm_wait_for 'Written: 1 bytes at offset 1 (0x1) of "game.sav".'
bm_alt 1
bm_wait_for "│00000000: 58 41 5a 58 59 5a 58 │ XAZXYZX   ▲"
[ "$(head -c 4 "$BM_WORK/game.sav")" = "XAZX" ] || bm_fail "the put did not go into the new file"

# Commands > Undo put, with the command line focused: the last put of the run.
bm_window_menu "Command line" i
bm_keys M-c
bm_wait_for "Search..."
bm_keys u
bm_wait_for "│00000000: 58 59 5a 58 59 5a 58 │ XYZXYZX   ▲"
[ "$(head -c 4 "$BM_WORK/game.sav")" = "XYZX" ] || bm_fail "undo did not write the old byte back"
[ "$(cat "$BM_DIR"/backups/*/copy-1)" = "XYZXYZXYZXYZXYZXYZXYZXYZ" ] || bm_fail "no backup of the replaced save"
[ "$(ls -A "$BM_WORK")" = "game.sav" ] || bm_fail "files beside the save: $(ls -A "$BM_WORK")"
bm_keys M-x
bm_wait_exit 0
bm_pass
