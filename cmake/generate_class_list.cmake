# Writes a library's class list: Register<Folder>Classes(ClassRegistry&), which registers
# every class its folder defines with RF_DEFINE_CLASS (the only place a class is named)
# after the classes of the libraries it links.
#   cmake -DSOURCE_DIR=<repo> -DLAYERING_DIR=<build>/layering -DTARGET=<library>
#         -DOUTPUT=<file.cpp> -P generate_class_list.cmake
# Each class is reached through the ClassTable_<Class>() that RF_DEFINE_CLASS defines
# beside its table, in namespace rf.
cmake_minimum_required(VERSION 3.25)

function(list_function folder out)
  string(REGEX REPLACE "[/_]" ";" words "${folder}")
  set(name "")
  foreach(word ${words})
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND name "${first}${rest}")
  endforeach()
  set(${out} "Register${name}Classes" PARENT_SCOPE)
endfunction()

file(GLOB manifests ${LAYERING_DIR}/*.txt)
set(folders "")
foreach(manifest ${manifests})
  get_filename_component(target ${manifest} NAME_WE)
  file(STRINGS ${manifest} lines)
  list(GET lines 0 folder)
  set(folder_of_${target} ${folder})
  if(NOT folder MATCHES "^tests/")
    list(APPEND folders ${folder})
  endif()
  list(LENGTH lines count)
  set(links_of_${target} "")
  if(count GREATER 1)
    list(SUBLIST lines 1 -1 links_of_${target})
  endif()
endforeach()
if(NOT DEFINED folder_of_${TARGET})
  message(FATAL_ERROR "no description of ${TARGET} in ${LAYERING_DIR}")
endif()
set(folder ${folder_of_${TARGET}})
list_function(${folder} function)

set(declarations "")
set(body "")
foreach(link ${links_of_${TARGET}})
  if(DEFINED folder_of_${link})
    list_function(${folder_of_${link}} dependency)
    string(APPEND declarations "void ${dependency}(ClassRegistry& registry);\n")
    string(APPEND body "  ${dependency}(registry);\n")
  endif()
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp)
list(SORT sources)
foreach(source ${sources})
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
  set(nested OFF)
  foreach(other ${folders})
    string(FIND "${other}/" "${folder}/" inside)
    string(FIND "${relative}" "${other}/" under)
    if(NOT other STREQUAL folder AND inside EQUAL 0 AND under EQUAL 0)
      set(nested ON)  # a nested library's file
    endif()
  endforeach()
  if(nested)
    continue()
  endif()
  file(STRINGS ${source} classes REGEX "^RF_DEFINE_CLASS\\(")
  foreach(line ${classes})
    if(NOT line MATCHES "^RF_DEFINE_CLASS\\([A-Za-z0-9_]+, ")
      message(FATAL_ERROR "${relative}: RF_DEFINE_CLASS takes the class's own name, unqualified: ${line}")
    endif()
    string(REGEX REPLACE "^RF_DEFINE_CLASS\\(([A-Za-z0-9_]+).*$" "\\1" class "${line}")
    string(APPEND declarations "const ClassInfo& ClassTable_${class}();\n")
    string(APPEND body "  registry.Add(ClassTable_${class}());\n")
  endforeach()
endforeach()

set(text "// Generated from the RF_DEFINE_CLASS lines of ${folder}/ by cmake/generate_class_list.cmake.
#include \"base/class_registry.h\"

namespace rf {

${declarations}
void ${function}([[maybe_unused]] ClassRegistry& registry) {
${body}}

}  // namespace rf
")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
