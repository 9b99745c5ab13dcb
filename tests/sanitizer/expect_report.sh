#!/usr/bin/env bash
# expect_report.sh BINARY KIND PATTERN: runs the sanitizer canary and passes
# only when it ends with a failure status and its report matches PATTERN.
binary=$1 kind=$2 pattern=$3
report=$("$binary" "$kind" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  echo "the $kind canary ended with status 0: sanitizer reports would not fail a test"
  exit 1
fi
if ! grep -qE "$pattern" <<<"$report"; then
  echo "the $kind canary ended with status $status but without a report matching $pattern:"
  echo "$report"
  exit 1
fi
echo "the $kind canary failed with status $status as it should"
