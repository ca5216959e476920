#!/usr/bin/env bash
# Installs what is missing (Debian packages), configures and builds the program
# folder build/Dorvalin with its vocabulary tables. Extra CMake options may be
# passed in DORVALIN_CMAKE_OPTIONS; the build folder in DORVALIN_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(cmake ninja-build g++ pkg-config libsqlite3-dev libsodium-dev libicu-dev
        qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
        clang libclang-rt-14-dev fonts-dejavu-core desktop-file-utils)
PAKETE+=(${DORVALIN_EXTRA_PAKETE:-})

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

BUILD=${DORVALIN_BUILD:-build}
# shellcheck disable=SC2086
cmake -S . -B "$BUILD" -G Ninja ${DORVALIN_CMAKE_OPTIONS:-}
cmake --build "$BUILD"
