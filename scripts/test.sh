#!/usr/bin/env bash
# Installs what is missing, builds the dev preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset dev
cmake --build build/dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)" "$@"
