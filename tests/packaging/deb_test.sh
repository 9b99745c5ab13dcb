#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the sources (without the
# test run of the package build: the suites run here already) and checks
# what it installs, what it depends on, and that lintian finds nothing.
# Skips (status 77) where the packaging tools are not installed.
set -euo pipefail
: "${BRENMARROW_SOURCE:?}"
for tool in dpkg-buildpackage dh fakeroot; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/bootstrap deb)"; exit 77; }
done

fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

lint=--no-lintian
command -v lintian >/dev/null && lint=""
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$BRENMARROW_SOURCE/scripts/build-deb" "$out" $lint ||
  fail "the package did not build (or lintian complained)"
deb=$(ls "$out"/brenmarrow_*.deb)

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||')
for wanted in /usr/bin/brenmarrow /usr/bin/brenmarrow-batch /usr/share/brenmarrow/english.lng \
  /usr/share/brenmarrow/dudiza_d.ini /usr/share/man/man1/brenmarrow.1.gz /usr/share/man/man1/brenmarrow-batch.1.gz \
  /usr/share/doc/brenmarrow/copyright /usr/share/doc/brenmarrow/changelog.gz; do
  grep -qx "$wanted" <<<"$files" || fail "the package lacks $wanted: $files"
done
! grep -q "^/usr/local\|_tests\|/build/" <<<"$files" || fail "the package holds what it should not: $files"

[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section: $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libfinal0 zlib1g; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
dpkg-deb -I "$deb" >/dev/null || fail "dpkg -I cannot read the package"

# The packaged programs run: unpacked anywhere, they answer --version.
dpkg-deb -x "$deb" "$out/root"
"$out/root/usr/bin/brenmarrow-batch" --version | grep -qx "brenmarrow-batch 0.23" || fail "the packaged batch program"
"$out/root/usr/bin/brenmarrow" --version | grep -qx "brenmarrow 0.23" || fail "the packaged full-screen program"
echo "the package builds and holds both programs, the data and the manual pages"
