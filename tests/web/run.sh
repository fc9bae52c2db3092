#!/usr/bin/env bash
# The browser test: the native program it compares against (release build), the driver
# from the npm registry (playwright-core, which uses the system's chromium and downloads
# no browser), then node's test runner. scripts/web.sh test builds the page first.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" --target ropefall >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
ROPEFALL_NATIVE=build/release/ropefall exec node --test tests/web/browser.test.mjs
