#!/usr/bin/env bash
# Builds the tests of the save store, of the files and worker pool under it and of the
# time services under the thread sanitizer and runs them; a reported race fails the run. Extra arguments go to each test program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset tsan >/dev/null
cmake --build build/tsan -j "$(nproc)" --target tests_base tests_persistence tests_services
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
for program in tests_base tests_persistence tests_services; do
  echo "tsan: $program"
  "build/tsan/tests/$program" --gtest_brief=1 "$@"
done
echo "tsan: no race"
