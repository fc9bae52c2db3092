#!/usr/bin/env bash
# The game in a browser: a WebAssembly build in build/web/.
#
#   ./scripts/web.sh              installs what is missing, builds the libraries (cached)
#                                 and the game into build/web/
#   ./scripts/web.sh serve [PORT] builds, then serves build/web/ on 127.0.0.1 (default 8080) as a
#                                 real host would (compressed, cache lifetimes, types)
#   ./scripts/web.sh test         builds, then runs the browser test in headless chromium
#
# The libraries (SDL2, FreeType, SDL2_ttf, SDL2_mixer, Box2D, zlib) are built from Debian's own
# source packages into ROPEFALL_WEB_CACHE (default ~/.cache/ropefall-web), in a folder
# named after their versions, emcc's and this recipe's, so a later run reuses them until
# one of those changes. Header-only libraries are used from the system as they are.
set -euo pipefail
shopt -s inherit_errexit  # a failure inside $(...) stops the build too
cd "$(dirname "$0")/.."
root=$(pwd)
command=${1:-build}

node_modules_dir=/usr/share/nodejs  # Debian's node modules; emcc's tools need acorn from there
python=/usr/bin/python3  # Debian's, with its fonttools and brotli (not another python on PATH)

install_tools() {
  # fonttools subsets the font, brotli compresses the files for the server.
  local extra=(emscripten node-acorn chromium python3 python3-fonttools python3-brotli)
  command -v npm >/dev/null 2>&1 || extra+=(npm)
  ./scripts/setup.sh "${extra[@]}"
}

source_packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer box2d zlib)
binary_of=(libsdl2-dev libfreetype-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev zlib1g-dev)

# The versions Debian offers now, read from the system's package lists.
library_versions() {
  for p in "${binary_of[@]}"; do
    printf '%s=%s\n' "$p" "$(apt-cache policy "$p" | awk '/Candidate:/ {print $2}')"
  done
}

# A private apt configuration whose lists include Debian's source entries, so
# `apt-get source` works without touching the system's own sources.
fetch_sources() {
  local into=$1 apt=$1/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
  : >"$apt/sources.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q "debian" "$f" || continue
    grep -qE '^Types:(.* )?deb( |$)' "$f" || continue  # source entries of its own already
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/parts/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  echo "web: reading Debian's source package lists"
  apt-get "${opts[@]}" update -qq
  local p v found
  for p in "${source_packages[@]}"; do
    (cd "$into" && apt-get "${opts[@]}" source --download-only -qq "$p" 2>/dev/null) && continue
    # A mirror may lack the newest (security) source; take the newest version it has.
    found=""
    for v in $(apt-cache "${opts[@]}" showsrc "$p" | awk '/^Version:/ {print $2}' | sort -rV); do
      if (cd "$into" && apt-get "${opts[@]}" source --download-only -qq "$p=$v" 2>/dev/null); then
        found=$v
        break
      fi
    done
    [ -n "$found" ] || { echo "web: cannot download Debian's source package $p" >&2; return 1; }
    echo "web: $p from its source version $found"
  done
}

# Unpacks the .orig tarball of a source package into a folder of its own; prints the folder.
unpack() {
  local downloads=$1 package=$2 tarball
  tarball=$(ls "$downloads/${package}_"*.orig.tar.* | head -1)
  local dir=$downloads/src-$package
  rm -rf "$dir" && mkdir -p "$dir"
  tar -xf "$tarball" -C "$dir" --strip-components=1
  echo "$dir"
}

cmake_library() {
  local src=$1 prefix=$2
  shift 2
  emcmake cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$src/configure.log" 2>&1 || { tail -40 "$src/configure.log"; return 1; }
  cmake --build "$src/build" -j "$(nproc)" >"$src/build.log" 2>&1 || { tail -40 "$src/build.log"; return 1; }
  cmake --install "$src/build" >/dev/null
}

build_libraries() {
  local work=$1 prefix=$2
  fetch_sources "$work"
  echo "web: building zlib"
  # Debian's zlib source leaves out the Windows files its CMake list names; its own
  # configure script builds the static library.
  local zlib
  zlib=$(unpack "$work" zlib)
  (cd "$zlib" && emconfigure ./configure --static --prefix="$prefix" >configure.log 2>&1 &&
    emmake make -j "$(nproc)" libz.a >build.log 2>&1 && emmake make install >/dev/null 2>&1) ||
    { tail -40 "$zlib/configure.log" "$zlib/build.log"; return 1; }
  echo "web: building SDL2"
  cmake_library "$(unpack "$work" libsdl2)" "$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  echo "web: building FreeType"
  # With the zlib above: FreeType's own copy of it would clash with it at the link.
  cmake_library "$(unpack "$work" freetype)" "$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  echo "web: building SDL2_ttf"
  cmake_library "$(unpack "$work" libsdl2-ttf)" "$prefix" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  echo "web: building SDL2_mixer (WAV)"
  cmake_library "$(unpack "$work" libsdl2-mixer)" "$prefix" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS=STB
  echo "web: building Box2D"
  cmake_library "$(unpack "$work" box2d)" "$prefix" -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# The libraries' install folder, built when the cache has none for these versions.
libraries_prefix() {
  local cache=${ROPEFALL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ropefall-web}
  local key
  key=$( { library_versions; emcc --version | head -1; declare -f build_libraries cmake_library unpack fetch_sources; } |
         sha256sum | cut -c1-16)
  local prefix=$cache/$key
  if [ -f "$prefix/.complete" ]; then
    echo "web: libraries from the cache ($prefix)" >&2
  else
    rm -rf "$prefix" "$cache/work-$key"
    mkdir -p "$prefix" "$cache/work-$key"
    build_libraries "$cache/work-$key" "$prefix" >&2
    library_versions >"$prefix/.complete"
    rm -rf "$cache/work-$key"
  fi
  echo "$prefix"
}

# The fonts with only the letters the game shows: DejaVu with the Latin ones, punctuation
# and the symbols its scenes and code use (the whole font is 0.7 MB), and each cut of Noto
# Sans CJK Bold with the letters of its language's table and the languages' own names
# (the whole collection is 20 MB).
subset_font() {
  local out=$1 font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf symbols
  # JSON files are read as JSON: their letters may be written as \u escapes ("\u21bb").
  symbols=$( { LC_ALL=C.UTF-8 grep -rhoP '[^\x00-\x7F]' base kernel audio render input device hosts core gameplay flow services util app \
                 --include='*.cpp' --include='*.h'
               "$python" -c 'import json, pathlib
def walk(v):
    if isinstance(v, str): yield from (c for c in v if ord(c) > 127)
    elif isinstance(v, dict): yield from (c for x in v.values() for c in walk(x))
    elif isinstance(v, list): yield from (c for x in v for c in walk(x))
print("\n".join(sorted({c for f in pathlib.Path("assets").rglob("*.json") for c in walk(json.loads(f.read_text(encoding="utf-8")))})))'
             } | sort -u | tr -d '\n')
  mkdir -p "$(dirname "$out")"
  "$python" -m fontTools.subset "$font" --output-file="$out" --text="$symbols" \
    --unicodes='U+0020-007E,U+00A0-00FF,U+2010-2027,U+202F,U+2030-203A,U+20AC,U+2212,U+FFFD'
}

# Letters of a text table outside ASCII that the game draws, one string (the page's own
# "web." texts are set in the browser's fonts).
table_letters() {
  "$python" -c 'import json, sys; print("".join(sorted({c for k, v in json.load(open(sys.argv[1])).items() if not k.startswith("web.") for c in v if ord(c) > 127})))' "$1"
}

# NAME.otf for each cut the game asks for (render/font_faces.cpp): the cut's index
# in Debian's collection and the table whose letters it needs.
subset_cjk_fonts() {
  local folder=$1 collection=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc names="" f
  for f in assets/text/*.json; do
    names+=$("$python" -c 'import json, sys; print(json.load(open(sys.argv[1]))["language.name"])' "$f")
  done
  mkdir -p "$folder"
  local cut region index table
  for cut in JP:0:ja KR:1:ko SC:2:zh-Hans; do
    IFS=: read -r region index table <<<"$cut"
    "$python" -m fontTools.subset "$collection" --font-number="$index" \
      --output-file="$folder/NotoSansCJK$region-Bold.otf" \
      --text="$(table_letters "assets/text/$table.json")$names" --unicodes='U+0020-007E'
  done
}

build_game() {
  local prefix=$1
  echo "web: building the game"
  subset_font build/web-font/DejaVuSans-Bold.ttf
  subset_cjk_fonts build/web-font/cjk
  emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DROPEFALL_TESTS=OFF \
    -DROPEFALL_BENCH=OFF -DROPEFALL_WEB_PREFIX="$prefix" -DROPEFALL_WEB_FONT="$root/build/web-font/DejaVuSans-Bold.ttf" \
    -DROPEFALL_WEB_CJK_FONTS="$root/build/web-font/cjk" \
    >build/web-configure.log 2>&1 ||
    { tail -40 build/web-configure.log; return 1; }
  cmake --build build/web-cmake -j "$(nproc)" --target ropefall
  "$python" scripts/web_package.py build/web build/web-cmake web
}

build() {
  install_tools
  export NODE_PATH=$node_modules_dir
  mkdir -p build
  local prefix
  prefix=$(libraries_prefix)
  build_game "$prefix"
}

case "$command" in
  build)
    build
    ;;
  serve)
    build
    exec "$python" scripts/web_serve.py build/web "${2:-8080}"
    ;;
  test)
    build
    exec bash tests/web/run.sh
    ;;
  *)
    echo "usage: scripts/web.sh [build | serve [PORT] | test]" >&2
    exit 2
    ;;
esac
