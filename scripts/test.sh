#!/usr/bin/env bash
# Sets everything up and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${DORVALIN_BUILD:-build}
if [ -n "${DORVALIN_CTEST_LOG:-}" ]; then
  set -o pipefail
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" | tee -a "$DORVALIN_CTEST_LOG"
else
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
fi
