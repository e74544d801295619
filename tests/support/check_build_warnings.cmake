# SPDX-License-Identifier: GPL-3.0-or-later
# The test command remembers a warning until the step that printed it runs again without one
# (scripts/build-warnings.sh, REPORT). A small Ninja project of its own in WORK has a
# generator step, not a compile, that warns while the file WORK/warn is there: each build
# fails while it warns, a build that does not run the step fails too and names the warning,
# and once the step runs without it the build passes and the list is gone. MAKE_PROGRAM is
# the build's ninja.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source)
file(WRITE ${WORK}/source/make-table.sh [=[
if [ -f "$1" ]; then echo "table.in:1: warning: a made-up warning"; fi
echo table > "$2"
]=])
file(WRITE ${WORK}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)
project(warnings NONE)
add_custom_command(OUTPUT table.txt COMMAND sh \"\${CMAKE_CURRENT_SOURCE_DIR}/make-table.sh\" \"${WORK}/warn\" table.txt
  COMMENT \"Making the table\" VERBATIM)
add_custom_target(table ALL DEPENDS table.txt)
")
execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -S ${WORK}/source
  -B ${WORK}/build OUTPUT_QUIET RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the small project did not configure")
endif()

# Builds (unless BUILD is false), then runs the report over what the build printed; sets
# status, report (what it said) and built (what the build printed).
function(build_and_report run_build)
  if(run_build)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "NINJA_STATUS=[%f/%t] " ${CMAKE_COMMAND} --build ${WORK}/build
      OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "the small project did not build:\n${output}")
    endif()
  else()
    set(output "ninja: no work to do.\n")
  endif()
  file(WRITE ${WORK}/build-output.log "${output}")
  execute_process(COMMAND bash ${REPORT} ${WORK}/build ${WORK}/build-output.log
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE result)
  set(status ${result} PARENT_SCOPE)
  set(report "${said}" PARENT_SCOPE)
  set(built "${output}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/warn "")
build_and_report(TRUE)
if(status EQUAL 0 OR NOT EXISTS ${WORK}/build/warnings.txt)
  message(FATAL_ERROR "a generator's warning passed (${status}):\n${report}")
endif()
build_and_report(FALSE)
if(status EQUAL 0 OR NOT report MATCHES "table.in:1: warning: a made-up warning")
  message(FATAL_ERROR "a build that did not run the step forgot its warning (${status}):\n${report}")
endif()
build_and_report(TRUE)
if(NOT built MATCHES "Making the table")
  message(FATAL_ERROR "the step that warned did not run again:\n${built}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "the step warned again, and passed:\n${report}")
endif()
file(REMOVE ${WORK}/warn)
build_and_report(TRUE)
if(NOT status EQUAL 0 OR EXISTS ${WORK}/build/warnings.txt)
  message(FATAL_ERROR "the step ran without its warning, and still failed (${status}):\n${report}")
endif()
build_and_report(TRUE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a build with nothing to do failed (${status}):\n${report}")
endif()
file(REMOVE_RECURSE ${WORK})
