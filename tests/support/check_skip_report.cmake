# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a small CTest project of its own in WORK, with a test skipped the Google Test way, one
# skipped by a script's exit code, one that passes and one that fails, then the test command's
# skip report over its output: the report names both skips with their reasons and none of the
# others, and ends on ctest's summary line. GENERATOR and MAKE_PROGRAM are the build's own.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source)
file(WRITE ${WORK}/source/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.20)
project(skips NONE)
enable_testing()
add_test(NAME Cups.Prints COMMAND sh -c "echo '[ RUN      ] Cups.Prints'; echo 'x.cpp:40: Skipped'; echo 'a private cupsd needs root'; echo; echo '[  SKIPPED ] Cups.Prints (0 ms)'")
set_tests_properties(Cups.Prints PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME packages COMMAND sh -c "echo 'checking'; echo 'No dpkg here: nothing to check.'; exit 77")
set_tests_properties(packages PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Passes COMMAND sh -c "echo 'Skipped words in a passing test are no skip'")
add_test(NAME Fails COMMAND sh -c "exit 1")
]=])
execute_process(COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -S ${WORK}/source
  -B ${WORK}/build OUTPUT_QUIET RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the small project did not configure")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} WORKING_DIRECTORY ${WORK}/build OUTPUT_FILE ${WORK}/ctest-output.log
  ERROR_FILE ${WORK}/ctest-output.log RESULT_VARIABLE ctest_status)
if(ctest_status EQUAL 0)
  message(FATAL_ERROR "ctest passed a project with a failing test")
endif()
execute_process(COMMAND bash ${REPORT} ${WORK}/ctest-output.log ${WORK}/build/Testing/Temporary/LastTest.log
  OUTPUT_VARIABLE report RESULT_VARIABLE report_status)
if(NOT report_status EQUAL 0)
  message(FATAL_ERROR "the report failed (${report_status}):\n${report}")
endif()
string(STRIP "${report}" report)
foreach(expected "  Cups.Prints: a private cupsd needs root\n" "  packages: No dpkg here: nothing to check.\n")
  string(FIND "${report}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report does not name a skip as '${expected}':\n${report}")
  endif()
endforeach()
if(report MATCHES "Passes|Fails")
  message(FATAL_ERROR "the report names a test that ran:\n${report}")
endif()
string(REGEX MATCH "[^\n]*$" last "${report}")
if(NOT last STREQUAL "75% tests passed, 1 tests failed out of 4")
  message(FATAL_ERROR "the report's last line is not ctest's summary:\n${report}")
endif()
file(REMOVE_RECURSE ${WORK})
