#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on its seed
# corpus; exits non-zero on the first crash. FUZZ_SECONDS (default 60) is the time per
# target. New inputs go to a scratch folder, so the seeds in the repository stay as
# they are; a crashing input is kept under the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$here/../build/fuzz}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in save_file_reader; do
  mkdir -p "$scratch/$target" "$build/crashes"
  echo "fuzz: $target for ${seconds}s"
  "$build/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/${target}-" "$scratch/$target" "$here/corpus/$target"
done
echo "fuzz: no crash"
