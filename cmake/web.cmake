# Libraries of the WebAssembly build, under the target names find_package gives natively.
# The compiled ones are static builds in ROPEFALL_WEB_PREFIX (scripts/web.sh makes them),
# named by their full paths: a bare -lSDL2 makes emcc look for a port of its own, and its
# cache is frozen. Header-only ones come from the system, folder by folder, since the whole
# of /usr/include would bring the host's C library headers along.
if(NOT ROPEFALL_WEB_PREFIX)
  message(FATAL_ERROR "ROPEFALL_WEB_PREFIX names the folder of the browser build's libraries; "
                      "build with scripts/web.sh, which makes them")
endif()

# Exceptions are part of the code's contract (bad level files, bad input scripts, the
# guard around game code). WebAssembly's own exceptions cost nothing until one is thrown;
# emcc's JavaScript-based ones made every frame about three times dearer.
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions -Wno-deprecated-experimental-coroutine")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions")
# Standard headers that emscripten's C++ library lacks, made from what it has.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)
string(APPEND CMAKE_CXX_FLAGS " -include ${CMAKE_SOURCE_DIR}/cmake/web-include/web_compat.h")

set(web_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir nlohmann spdlog fmt glm CLI)
  if(NOT EXISTS ${web_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

function(ropefall_web_library name)
  cmake_parse_arguments(arg "" "" "LIBS;INCLUDE;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  foreach(lib ${arg_LIBS})
    if(NOT EXISTS ${ROPEFALL_WEB_PREFIX}/lib/${lib})
      message(FATAL_ERROR "${ROPEFALL_WEB_PREFIX}/lib/${lib} is missing; scripts/web.sh builds it")
    endif()
    target_link_libraries(${name} INTERFACE ${ROPEFALL_WEB_PREFIX}/lib/${lib})
  endforeach()
  target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDE})
  target_compile_definitions(${name} INTERFACE ${arg_DEFINES})
endfunction()

set(web_sdl_include ${ROPEFALL_WEB_PREFIX}/include/SDL2)
ropefall_web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDE ${web_sdl_include})
ropefall_web_library(SDL2_ttf::SDL2_ttf LIBS libSDL2_ttf.a libfreetype.a libz.a INCLUDE ${web_sdl_include})
ropefall_web_library(SDL2_mixer::SDL2_mixer LIBS libSDL2_mixer.a INCLUDE ${web_sdl_include})
ropefall_web_library(box2d::box2d LIBS libbox2d.a INCLUDE ${ROPEFALL_WEB_PREFIX}/include)
ropefall_web_library(ZLIB::ZLIB LIBS libz.a INCLUDE ${ROPEFALL_WEB_PREFIX}/include)
ropefall_web_library(nlohmann_json::nlohmann_json INCLUDE ${web_headers})
ropefall_web_library(fmt::fmt INCLUDE ${web_headers} DEFINES FMT_HEADER_ONLY)
ropefall_web_library(spdlog::spdlog INCLUDE ${web_headers} DEFINES SPDLOG_FMT_EXTERNAL)
ropefall_web_library(glm::glm INCLUDE ${web_headers})
ropefall_web_library(CLI11::CLI11 INCLUDE ${web_headers})
ropefall_web_library(Threads::Threads)  # no worker threads in the page

# The program as the page loads it: ropefall.js and ropefall.wasm, with the game's files
# packed into ropefall.data at /game and the font at its system path (ROPEFALL_WEB_FONT:
# the one scripts/web.sh cuts down to the letters the game shows). No sounds: the game
# makes them from their recipes after its first frame. The page starts main itself once
# the player's data folder is read back from the browser's storage.
set(ROPEFALL_WEB_FONT "" CACHE FILEPATH "The font to pack (default: the system's DejaVu Sans Bold)")
# The CJK cuts, one file each (scripts/web.sh cuts them down); without them the page packs
# the system's whole collection (20 MB).
set(ROPEFALL_WEB_CJK_FONTS "" CACHE PATH "Folder of NotoSansCJK{JP,KR,SC}-Bold.otf to pack at /fonts")
if(ROPEFALL_WEB_CJK_FONTS)
  add_compile_definitions(ROPEFALL_CJK_FONT_FOLDER="/fonts")
endif()
function(ropefall_web_program target)
  set(system_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(font ${ROPEFALL_WEB_FONT})
  if(NOT font)
    set(font ${system_font})
  endif()
  set(funcs ${CMAKE_BINARY_DIR}/web-library-functions.json)
  file(WRITE ${funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_libraries(${target} PRIVATE SDL2_mixer::SDL2_mixer)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web,worker -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','addRunDependency','removeRunDependency']"
    # SDL's audio resumes the page's audio context at the first touch through these
    # (in a file: their names start with a $, which the build's shells would expand).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets"
    "SHELL:--preload-file ${font}@${system_font}")
  if(ROPEFALL_WEB_CJK_FONTS)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${ROPEFALL_WEB_CJK_FONTS}@/fonts")
  else()
    set(collection /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${collection}@${collection}")
  endif()
endfunction()
