#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on its seed
# corpus; exits non-zero on the first crash. FUZZ_SECONDS (default 60) is the time per
# target. New inputs go to a scratch folder, so the seeds in the repository stay as
# they are; a crashing input is kept under the build folder.
#   save_file_reader: the save file format alone (fuzz/CMakeLists.txt).
#   level_loader: the whole game, fed level and template files (the root project with
#     ROPEFALL_FUZZ); its seeds are the shipped scenes and templates and a few hostile ones.
#   level_link: the level-link decoder (the same build), FUZZ_LINK_SECONDS (default 20);
#     its seeds are links of shipped levels and their compressed parts.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
# clang 14 cannot emit its function sanitizer's data beside coroutines; the rest of
# the undefined-behaviour checks stay.
sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build/level" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DROPEFALL_TESTS=OFF -DROPEFALL_BENCH=OFF -DROPEFALL_FUZZ=ON \
  "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build/level" --target level_loader_fuzzer level_link_fuzzer

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/crashes"
# The first folder given to libFuzzer receives the new inputs: always the scratch one.
run() {
  local target=$1 program=$2 options=$3
  shift 3
  mkdir -p "$scratch/$target"
  echo "fuzz: $target for ${seconds}s"
  # shellcheck disable=SC2086
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/${target}-" $options "$scratch/$target" "$here/corpus/$target" "$@"
}
run save_file_reader "$build/save_file_reader_fuzzer" ""
run level_loader "$build/level/fuzz/level_loader/level_loader_fuzzer" "-dict=$here/level_loader.dict" \
  "$root/assets/scenes" "$root/assets/templates" "$root/assets/samples" "$root/assets/demo"
# The decoder is small and fast: a short run covers it.
seconds=${FUZZ_LINK_SECONDS:-20} run level_link "$build/level/fuzz/level_link/level_link_fuzzer" "-max_len=65536"
echo "fuzz: no crash"
