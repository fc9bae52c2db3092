#!/usr/bin/env bash
# The browser test: the native program it compares against (release build), the driver
# from the npm registry (playwright-core, which uses the system's chromium and downloads
# no browser; pinned to a version that runs on Debian 12's node 18), then node's test
# runner, one file after another so the frame-cost measurement has the machine to itself.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" --target ropefall >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "web test: node $(node --version)"
for file in page_load page_fit browser daily_share solver; do
  ROPEFALL_NATIVE=build/release/ropefall node --test "tests/web/$file.test.mjs"
done
