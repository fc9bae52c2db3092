# Runs the layering check on its fixture (a small tree with hand-written target
# descriptions) and compares what it reports with the findings below, exactly: each
# include form must be caught, and no legal include reported.
#   cmake -DCHECK=<check_layering.cmake> -DFIXTURE=<fixture folder> -P check_fixture.cmake
cmake_minimum_required(VERSION 3.25)

set(expected
  [[helpers/help.h:3: includes "mid/mid.h", but helpers does not link lib_mid (mid/)]]
  [[high/angle.h:2: includes <low/low.h>, but lib_high does not link lib_low (low/)]]
  [[high/computed.h:3: cannot tell which file '#include LOW_HEADER' includes: name it in quotes or angle brackets]]
  [[high/nested/inner.h:3: includes "high/beside.h", but lib_nested does not link lib_high (high/)]]
  [[high/quoted.h:3: includes "low/low.h", but lib_high does not link lib_low (low/)]]
  [[high/relative.h:2: includes "../low/low.h" (low/low.h), but lib_high does not link lib_low (low/)]]
  [[high/spaced.h:2: includes "low/low.h", but lib_high does not link lib_low (low/)]]
  [[high/spaced.h:3: includes <low/low.h>, but lib_high does not link lib_low (low/)]]
  [[high/third_party.h:2: includes <SDL.h>, but lib_high does not link SDL2]]
  [[high/third_party.h:3: includes <box2d/box2d.h>, but lib_high does not link Box2D]]
  [[orphan/stray.h:2: includes low/low.h, but no target compiles or holds orphan/stray.h]]
  [[prog/main.cpp:5: includes "orphan/stray.h", but no target holds orphan/stray.h]]
  [[shared/shared.cpp:2: includes "mid/mid.h", but lite does not link lib_mid (mid/)]])

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -DLAYERING_DIR=${FIXTURE}/manifest -P ${CHECK}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "the layering check passed its fixture, which breaks the layering:\n${output}")
endif()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" output_lines "${output}")
set(found "")
foreach(line ${output_lines})
  if(line MATCHES "^ +([^ ].*:[0-9]+: .*)$")
    list(APPEND found "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(unexpected ${found})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing_text)
  list(JOIN unexpected "\n  " unexpected_text)
  message(FATAL_ERROR "the layering check's findings differ from the fixture's\n"
                      "not reported:\n  ${missing_text}\nreported, not expected:\n  ${unexpected_text}\n"
                      "its whole output:\n${output}")
endif()
list(LENGTH found count)
message(STATUS "layering fixture: all ${count} planted includes caught, the legal ones passed")
