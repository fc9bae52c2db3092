#!/usr/bin/env bash
# The daily pack: each day's level from FIRST to LAST (YYYY-MM-DD), made by the release
# build's `ropefall daily` into assets/daily/ (daily-DATE.json and its winning script
# daily-DATE.input). The page and the start menu read the pack; a day outside it is made
# on the device natively and is missing in the page. Run it again after a change to the
# generator: the release ctest daily_pack compares sampled days with the generator's bytes.
#
#   ./scripts/daily_pack.sh FIRST LAST [JOBS]     JOBS days at once (default 3)
#   KEEP=1 ./scripts/daily_pack.sh ...            resumes: days already in the pack stay
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:?first date, YYYY-MM-DD}
last=${2:?last date, YYYY-MM-DD}
jobs=${3:-3}
program=build/release/ropefall
[[ -x $program ]] || { echo "daily_pack: build the release first (cmake --preset release && cmake --build build/release)" >&2; exit 1; }
date -d "$first" >/dev/null && date -d "$last" >/dev/null
mkdir -p assets/daily
days=()
for ((d = 0; ; d++)); do
  day=$(date -d "$first + $d day" +%F)
  [[ $day > $last ]] && break
  [[ ${KEEP:-0} == 1 && -f assets/daily/daily-$day.json && -f assets/daily/daily-$day.input ]] && continue
  days+=("$day")
done
# A day that fails says so and stops the pack: the page would miss it.
[[ ${#days[@]} -gt 0 ]] && printf '%s\n' "${days[@]}" | xargs -P "$jobs" -I{} sh -c \
  "'$program' daily --date {} --out assets/daily >/dev/null 2>assets/daily/.{}.log && rm assets/daily/.{}.log || { echo 'daily_pack: {} failed:' >&2; tail -1 assets/daily/.{}.log >&2; exit 255; }"
echo "daily_pack: ${#days[@]} days from $first to $last in assets/daily/"
