#!/usr/bin/env bash
# The README's screen picture is the screen today's program shows:
# scripts/readme-picture takes it again and compares (it fails with a diff
# and the command that brings the README up to date).
set -euo pipefail
: "${BRENMARROW_BIN:?}" "${BRENMARROW_SOURCE:?}"
BRENMARROW_BIN=$BRENMARROW_BIN "$BRENMARROW_SOURCE/scripts/readme-picture" --check
echo "PASS (readme_picture_test)"
