#!/usr/bin/env bash
# make install and make uninstall for one PREFIX and DESTDIR: uninstall
# removes the installed files and the folders install made (never one that
# was there before, nor another program's file), says what it removed, and
# says so when nothing was installed there (another PREFIX).
set -euo pipefail
: "${BRENMARROW_SOURCE:?}" "${BRENMARROW_BUILD:?}"
fail() { echo "FAIL: $*" >&2; exit 1; }
D=$(mktemp -d)
trap 'rm -rf "$D"' EXIT

install_in() { "$BRENMARROW_SOURCE/scripts/install-tree" install "$BRENMARROW_BUILD" "$1" >/dev/null; }
uninstall() { make -s -C "$BRENMARROW_SOURCE" uninstall "DESTDIR=$1" "PREFIX=$2"; }
tree() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }

# A prefix install made from nothing: everything goes, the prefix included.
install_in "$D/stage/opt/bm"
[ -x "$D/stage/opt/bm/bin/brenmarrow-batch" ] || fail "not installed: $(tree "$D/stage")"
said=$(uninstall "$D/stage" /opt/bm)
for line in "removed $D/stage/opt/bm/bin/brenmarrow-batch" "removed $D/stage/opt/bm/share/man/man1/brenmarrow.1" \
  "removed the folder $D/stage/opt/bm/share/man/man1" "removed the folder $D/stage/opt/bm/bin"; do
  grep -qxF "$line" <<<"$said" || fail "uninstall did not say '$line': $said"
done
[ "$(tree "$D/stage")" = "./opt " ] || fail "left after uninstall: $(tree "$D/stage")"

# A prefix with folders of its own: they stay, and so does another file.
mkdir -p "$D/usr/bin" "$D/usr/share/man/man1"
touch "$D/usr/share/man/man1/other.1"
install_in "$D/usr"
uninstall "" "$D/usr" >/dev/null
[ "$(tree "$D/usr")" = "./bin ./share ./share/man ./share/man/man1 ./share/man/man1/other.1 " ] ||
  fail "uninstall from a prefix with its own folders left: $(tree "$D/usr")"

# Nothing there (again, or another PREFIX): it says so and succeeds.
install_in "$D/one"
for prefix in "$D/usr" "$D/two"; do
  said=$(uninstall "" "$prefix") || fail "uninstall from $prefix failed"
  [ "$said" = "nothing of brenmarrow was installed in $prefix" ] || fail "uninstall from $prefix said: $said"
done
[ -x "$D/one/bin/brenmarrow-batch" ] || fail "an uninstall elsewhere removed the first install"
echo "uninstall removes what install put there"
