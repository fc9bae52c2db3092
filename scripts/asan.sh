#!/usr/bin/env bash
# Builds the asan preset (address and undefined-behaviour sanitizers) and runs the whole
# suite under it but the runs that only repeat work at length, which the dev build's run
# covers: the fairness gates (label fairness: the same levels played hundreds of times
# over) and the tests labelled long where they are declared (verify's one-thread-against-
# every-core comparison, the unsolvable search that spends its whole budget, the speaker
# checks that render every sound again). A sanitizer report fails its test. The
# benchmarks are not built: no test runs them.
# Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset asan -DROPEFALL_BENCH=OFF >/dev/null
cmake --build build/asan -j "$(nproc)"
export ASAN_OPTIONS="abort_on_error=1 detect_stack_use_after_return=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"
ctest --preset asan -j "$(nproc)" -LE '^(fairness|long)$' "$@"
