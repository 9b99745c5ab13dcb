#!/usr/bin/env bash
# reports.sh clear DIR: empties the folder that sanitizer reports are written to.
# reports.sh check DIR: fails, showing them, when any error report was written there.
mode=$1 dir=$2
case "$mode" in
  clear)
    rm -rf "$dir" && mkdir -p "$dir" ;;
  check)
    # Only errors count: a test that asks for too much memory on purpose gets
    # the allocator's warning, and a null it expects.
    mapfile -t reports < <(grep -lE 'ERROR: |runtime error' "$dir"/* 2>/dev/null)
    if [ ${#reports[@]} -ne 0 ]; then
      echo "${#reports[@]} sanitizer report(s) during the test run:"
      for r in "${reports[@]}"; do echo "== $r"; cat "$r"; done
      exit 1
    fi
    echo "no sanitizer reports" ;;
  *)
    echo "usage: reports.sh clear|check DIR" >&2
    exit 2 ;;
esac
