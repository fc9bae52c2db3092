# What each target may include, written for the layering check (cmake/check_layering.cmake).
# Each target's file in <build>/layering holds its folder on the first line and its direct
# link libraries on the second (the class lists read those two), then keyed lines:
#   kind=library|program|rule  sources=a|b  includes=a|b  source_dir=d  uses=rule|rule
# A library may include its own folder and the folders of the libraries it links directly;
# a program (an executable, or a part of one marked PROGRAM: tests, tools, benchmarks, fuzz
# targets) also what those link in turn. A rule is a folder of helpers with no target of
# its own; the targets that name it under USES may include it.

# ropefall_layering(target folder [PROGRAM] [USES rule...])
function(ropefall_layering name folder)
  cmake_parse_arguments(arg "PROGRAM" "" "USES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ROPEFALL_LIBRARY_FOLDERS ${folder})
  get_target_property(type ${name} TYPE)
  set(kind library)
  if(arg_PROGRAM OR type STREQUAL "EXECUTABLE")
    set(kind program)
  endif()
  list(JOIN arg_USES "|" uses)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layering/${name}.txt CONTENT
"${folder}
$<TARGET_PROPERTY:${name},LINK_LIBRARIES>
kind=${kind}
source_dir=$<TARGET_PROPERTY:${name},SOURCE_DIR>
sources=$<JOIN:$<TARGET_PROPERTY:${name},SOURCES>,|>
includes=$<JOIN:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>,|>
uses=${uses}
")
endfunction()

# ropefall_layering_rule(name folder LINKS library...): the helpers of folder may include
# what those libraries, and what they link, offer.
function(ropefall_layering_rule name folder)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  foreach(link ${arg_LINKS})
    if(NOT TARGET ${link})
      message(FATAL_ERROR "layering rule ${name} (${folder}/) names ${link}, which is no target")
    endif()
  endforeach()
  list(JOIN arg_LINKS ";" links)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layering/${name}.txt CONTENT
"${folder}
${links}
kind=rule
")
endfunction()
