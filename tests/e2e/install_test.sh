#!/usr/bin/env bash
# make install into a DESTDIR: both programs, english.lng and a sample game
# table in PREFIX/share/brenmarrow, the manual page (brenmarrow-batch's page
# leads to it); the installed programs, run by an unprivileged user over a
# read-only install tree, keep settings in $XDG_CONFIG_HOME/brenmarrow and
# the offset lists in $XDG_STATE_HOME/brenmarrow (both made on first use),
# read the language file from the data folder and write nothing else; make
# uninstall removes every installed file.
#
# The programs look for their data where the build says (PREFIX), not in
# the DESTDIR: the run happens in a private mount namespace where the
# DESTDIR's tree is mounted read-only over PREFIX. It runs as root only
# (mounts, user switch), as user nobody with a home made here.
. "$(dirname "$0")/lib.sh"
: "${BRENMARROW_BUILD:?}" "${BRENMARROW_SOURCE:?}"

D=$(mktemp -d /tmp/bm-install.XXXXXX)
chmod 755 "$D"
cleanup_install() {
  bm_cleanup
  if [ -n "${user_tmux:-}" ]; then "${user_tmux[@]}" kill-server >/dev/null 2>&1 || true; fi
  chmod -R u+w "$D" 2>/dev/null || true
  rm -rf "$D"
  return 0
}
trap cleanup_install EXIT
trap 'exit 130' INT TERM

PREFIX=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BRENMARROW_BUILD/CMakeCache.txt")
[ -n "$PREFIX" ] || bm_fail "no CMAKE_INSTALL_PREFIX in the build"
ROOT=$D/root
DESTDIR=$ROOT cmake --install "$BRENMARROW_BUILD" >/dev/null || bm_fail "cmake --install failed"

expected="bin/brenmarrow
bin/brenmarrow-batch
share/brenmarrow/dudiza_d.ini
share/brenmarrow/english.lng
share/man/man1/brenmarrow-batch.1
share/man/man1/brenmarrow.1"
have=$(cd "$ROOT$PREFIX" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$have" = "$expected" ] || bm_fail "installed files: $have"
cmp -s "$ROOT$PREFIX/share/brenmarrow/english.lng" "$BRENMARROW_LNG" || bm_fail "english.lng differs"
[ -x "$ROOT$PREFIX/bin/brenmarrow" ] && [ -x "$ROOT$PREFIX/bin/brenmarrow-batch" ] || bm_fail "programs not executable"

# The manual page renders without warnings and covers both programs and the
# command language.
if command -v man >/dev/null; then
  page=$(MANWIDTH=80 man --warnings -l "$ROOT$PREFIX/share/man/man1/brenmarrow.1" 2>"$D/man.err" | tr -s " ") ||
    bm_fail "man -l failed: $(cat "$D/man.err")"
  [ ! -s "$D/man.err" ] || bm_fail "man warns: $(cat "$D/man.err")"
  for part in "brenmarrow-batch" "COMMANDS" "search SLOT DATA" "compare SLOT1 OP SLOT2" "put SLOT OFFSET DATA" \
    "XDG_CONFIG_HOME" "EXIT STATUS"; do
    grep -qF -- "$part" <<<"$page" || bm_fail "the manual page lacks '$part'"
  done
  batch_page=$(cd "$ROOT$PREFIX/share/man" && MANWIDTH=80 man -l man1/brenmarrow-batch.1 2>/dev/null) || true
  grep -qF "brenmarrow-batch [-y]" <<<"$batch_page" || bm_fail "brenmarrow-batch.1 does not lead to the page"
else
  echo "SKIP (install_test): man is not installed; the page is not rendered"
fi

run_as_user=1
if [ "$(id -u)" != 0 ]; then
  run_as_user=0; echo "SKIP (install_test): not root, so no mount namespace and no user switch for the run"
elif [ "$PREFIX" = / ] || [ "$PREFIX" = /usr ] || [ ! -d "$PREFIX" ]; then
  run_as_user=0; echo "SKIP (install_test): PREFIX $PREFIX cannot be covered by the install tree for the run"
elif ! unshare -m true 2>/dev/null; then
  run_as_user=0; echo "SKIP (install_test): no mount namespaces here (unshare -m is refused)"
fi

if [ "$run_as_user" = 1 ]; then
  user=65534
  HOMEDIR=$D/home
  mkdir -p "$HOMEDIR" "$D/work" "$D/tmux"
  cp "$BRENMARROW_SOURCE/examples/hero.sav" "$BRENMARROW_SOURCE/examples/hero-later.sav" "$D/work/"
  cp "$(dirname "$0")/lib.sh" "$D/lib.sh"
  chown -R "$user:$user" "$HOMEDIR" "$D/work" "$D/tmux"
  chmod 700 "$D/tmux"
  chmod -R a-w "$ROOT"
  as_user=(setpriv "--reuid=$user" "--regid=$user" --clear-groups env -i "HOME=$HOMEDIR" PATH=/usr/bin:/bin
    SHELL=/bin/sh LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color "TMUX_TMPDIR=$D/tmux")
  # Runs a command as the user, inside a namespace with the install tree over PREFIX.
  in_install() {
    unshare -m bash -c 'mount --bind "$1" "$2" && mount -o remount,bind,ro "$2" || exit 90; shift 2; exec "$@"' \
      _ "$ROOT$PREFIX" "$PREFIX" "${as_user[@]}" "$@"
  }
  user_tmux=("${as_user[@]}" tmux -L bm-install -f /dev/null)

  paths=$(in_install "$PREFIX/bin/brenmarrow-batch" --paths) || bm_fail "--paths as the user failed"
  grep -qxF "CONFIG $HOMEDIR/.config/brenmarrow/" <<<"$paths" || bm_fail "--paths names no settings folder: $paths"
  grep -qxF "STATE  $HOMEDIR/.local/state/brenmarrow/" <<<"$paths" || bm_fail "--paths names no list folder: $paths"
  grep -qxF "DATA   $PREFIX/share/brenmarrow/" <<<"$paths" || bm_fail "--paths names no data folder: $paths"
  in_install "$PREFIX/bin/brenmarrow" --version | grep -qx "brenmarrow 0.23" || bm_fail "--version of brenmarrow"
  [ ! -e "$HOMEDIR/.config" ] && [ ! -e "$HOMEDIR/.local" ] || bm_fail "an option made the per-user folders"

  out=$(printf 'search 1 1234\nsearch 2 1300 and\n' |
    in_install bash -c 'cd "$1" && shift && exec "$@"' _ "$D/work" "$PREFIX/bin/brenmarrow-batch" hero.sav hero-later.sav) ||
    bm_fail "the installed batch program failed: $out"
  state=$HOMEDIR/.local/state/brenmarrow
  config=$HOMEDIR/.config/brenmarrow
  [ "$(od -An -tx1 "$state/offsets.bnm" | tr -d ' \n')" = 24000000 ] || bm_fail "offsets.bnm: $(od -An -tx1 "$state/offsets.bnm")"
  [ -s "$state/andoffs.bnm" ] || bm_fail "no previous list in $state"
  for dir in "$state" "$config"; do
    [ "$(stat -c '%a %u' "$dir")" = "700 $user" ] || bm_fail "$dir: $(stat -c '%a %u' "$dir")"
  done

  # The full-screen program as the same user: the game viewer shows the
  # table it keeps in the settings folder, a search writes the state folder.
  printf '[Installed game]\nGold = 36\n' >"$config/dudiza_d.ini"
  chown "$user:$user" "$config/dudiza_d.ini"
  rm -f "$state"/offsets.* "$state"/andoffs.*
  in_install "${user_tmux[@]:${#as_user[@]}}" new-session -d -s bm -x 80 -y 50 -c "$D/work" \
    "$PREFIX/bin/brenmarrow hero.sav; echo EXIT:\$? > $D/work/exit; sleep 30"
  bm_tmux() { "${user_tmux[@]}" "$@"; }
  bm_wait_for "1 hero.sav"
  bm_wait_active "Command line"
  bm_type "search 1 1234"
  bm_keys Enter
  bm_wait_for "97"
  bm_type "show gv"
  bm_keys Enter
  bm_wait_for "Installed game"
  bm_keys M-x
  end=$((SECONDS + BM_TIMEOUT))
  until grep -q "EXIT:0" "$D/work/exit" 2>/dev/null; do
    [ $SECONDS -le $end ] || bm_fail "the full-screen program did not end with status 0"
    sleep 0.1
  done
  [ "$(od -An -tx1 "$state/offsets.bnm" | tr -d ' \n')" = 240000002800000061000000 ] ||
    bm_fail "the full-screen search wrote no list in $state"

  # Nothing else was written: the work folder holds the saves and the exit
  # file, the home only the two folders' files.
  [ "$(cd "$D/work" && ls | LC_ALL=C sort | tr '\n' ' ')" = "exit hero-later.sav hero.sav " ] ||
    bm_fail "work folder: $(ls "$D/work")"
  # The pass's snapshot is named after its list file's identity.
  files=$(cd "$HOMEDIR" && find . -type f | LC_ALL=C sort | sed 's/snapshot-[0-9a-f-]*\.bin$/snapshot.bin/' | tr '\n' ' ')
  [ "$files" = "./.config/brenmarrow/dudiza_d.ini ./.local/state/brenmarrow/andoffs.bnm ./.local/state/brenmarrow/offsets.bnm ./.local/state/brenmarrow/offsets.inf ./.local/state/brenmarrow/offsets.lck ./.local/state/brenmarrow/snapshot.bin " ] ||
    bm_fail "files in the home folder: $files"
  chmod -R u+w "$ROOT"
fi

make -s -C "$BRENMARROW_SOURCE" uninstall "DESTDIR=$ROOT" "PREFIX=$PREFIX" >/dev/null || bm_fail "make uninstall failed"
left=$(find "$ROOT" -type f)
[ -z "$left" ] || bm_fail "make uninstall left: $left"
bm_pass
