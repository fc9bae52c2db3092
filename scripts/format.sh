#!/usr/bin/env bash
# Formats the C++ sources with clang-format-14 and the repository's .clang-format.
#   scripts/format.sh [FILE...]          formats the files given, or every source
#   scripts/format.sh --check [FILE...]  lists the files that differ; exits 1 if any
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tool=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "format: $tool not found (scripts/setup.sh installs it)" >&2
  exit 2
fi

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  if [ -d .git ] || [ -f .git ]; then
    mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
  else  # an unpacked copy without its history: all but build folders, hidden ones, node packages
    mapfile -t files < <(find . -mindepth 1 -type d \( -name 'build*' -o -name '.*' -o -name node_modules \) -prune -o \
      \( -name '*.h' -o -name '*.cpp' \) -type f -print | sed 's|^\./||' | sort)
  fi
fi
[ ${#files[@]} -eq 0 ] && exit 0
for f in "${files[@]}"; do
  if [ ! -f "$f" ]; then
    echo "format: $f: no such file" >&2
    exit 2
  fi
done

if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P 4 "$tool" -i
  exit 0
fi

# clang-format names each file that differs in its warnings (file:line:col: warning: ...);
# one process, so the warnings do not interleave.
unformatted=$(printf '%s\0' "${files[@]}" |
  xargs -0 "$tool" --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: .*clang-format-violations.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "format: $(echo "$unformatted" | wc -l) file(s) differ from .clang-format; run scripts/format.sh" >&2
  exit 1
fi
