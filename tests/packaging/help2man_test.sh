#!/usr/bin/env bash
# help2man turns each program's --help and --version into a manual page a
# packager can keep: the bare version in the title, both usage lines in the
# synopsis, the copyright and licence, no folder of the machine that built it.
# Skips (status 77) where help2man is not installed.
set -euo pipefail
: "${BRENMARROW_BIN:?}" "${BRENMARROW_BATCH:?}"
command -v help2man >/dev/null || { echo "SKIP: help2man is not installed"; exit 77; }

fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for program in "$BRENMARROW_BIN" "$BRENMARROW_BATCH"; do
  name=$(basename "$program")
  page=$out/$name.1
  # The build folder as the user's home: a folder of it in the page would show.
  HOME=$out help2man --no-info --no-discard-stderr -o "$page" "$program" || fail "help2man $name"
  grep -q "^\.TH ${name^^} \"1\" \"[^\"]*\" \"$name 0\.23\" \"User Commands\"" "$page" ||
    fail "$name: title line: $(grep '^\.TH' "$page")"
  synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH DESCRIPTION/p' "$page")
  grep -qF ".B $name" <<<"$synopsis" || fail "$name: synopsis: $synopsis"
  grep -qF -- "--paths" <<<"$synopsis" || fail "$name: second usage line not in the synopsis: $synopsis"
  description=$(sed -n '/^\.SH DESCRIPTION/,/^\.SH /p' "$page")
  ! grep -qF -- "--version |" <<<"$description" || fail "$name: a usage line under DESCRIPTION"
  for section in DESCRIPTION FILES ENVIRONMENT COPYRIGHT; do
    grep -q "^\.SH \"\?$section" "$page" || fail "$name: no $section section"
  done
  grep -qF "The Brenmarrow authors" "$page" || fail "$name: no copyright holder"
  grep -qF "License MIT" "$page" || fail "$name: no licence"
  grep -qF 'XDG_CONFIG_HOME/brenmarrow' "$page" || fail "$name: folders not by their rule"
  for here in "$out" "$(dirname "$program")" "${BRENMARROW_SOURCE:-/nonexistent}"; do
    ! grep -qF "$here" "$page" || fail "$name: the page names a folder of this machine: $here"
  done
  man -l "$page" >/dev/null 2>"$out/warnings" || fail "$name: man cannot read the page"
done
echo "help2man pages are sound"
