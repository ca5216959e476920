#!/usr/bin/env bash
# Sets everything up and starts the program on the bundled vocabulary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${DORVALIN_BUILD:-build}
if [ -x "$BUILD/Dorvalin/dorvalin" ]; then
  exec "$BUILD/Dorvalin/dorvalin"
fi
echo "The window is not built yet; the vocabulary tables are in $BUILD/Dorvalin/Data."
