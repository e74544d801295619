# SPDX-License-Identifier: GPL-3.0-or-later
# The check of the programs the tests start (SCRIPTS/program-check.sh), on a listing and a
# trace as ctest and strace write them: the test Configures.WithTheDefault configures a
# project with no -G, so CMake's default generator, Unix Makefiles, would start make, which no
# package of the list brings; Builds.WithNinja starts ninja, whose package is listed. The check
# must name make with its test and pass ninja; Asks.TheEphemeris starts swetest, and the check
# names it too once its package is left out of the list, though swetest's start comes in the
# trace before the line on which ctest's clone of it returned. A program in a folder of the
# test's own is not the machine's and is passed.
cmake_minimum_required(VERSION 3.20)
find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG_QUERY)
  # The test takes this line for a skip.
  message("No dpkg here: nothing to check.")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/listing [=[
Test project /p/build
1: Test command: /usr/bin/cmake "-S" "/p/small" "-B" "/p/small/build"
1: Environment variables:
1:  QT_QPA_PLATFORM=offscreen
  Test #1: Configures.WithTheDefault
2: Test command: /usr/bin/sh "-c" "cmake --build \"/p/small/build\""
  Test #2: Builds.WithNinja
3: Test command: /usr/bin/swetest "-b1.1.2000"
  Test #3: Asks.TheEphemeris

Total Tests: 2
]=])
file(WRITE ${WORK}/trace [=[
100 execve("/usr/bin/ctest", ["ctest"], 0x7ffd /* 30 vars */) = 0
100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 101
100 vfork( <unfinished ...>
101 execve("/usr/bin/cmake", ["/usr/bin/cmake", "-S", "/p/small", "-B", "/p/small/build"], 0x7ffd /* 30 vars */) = 0
102 execve("/usr/bin/sh", ["/usr/bin/sh", "-c", "cmake --build \"/p/small/build\""], 0x7ffd /* 30 vars */ <unfinished ...>
100 <... vfork resumed>)              = 102
102 <... execve resumed>)             = 0
102 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 103
103 execve("/usr/bin/cmake", ["cmake", "--build", "/p/small/build"], 0x55 /* 30 vars */) = 0
103 clone3({flags=CLONE_VM|CLONE_VFORK, exit_signal=SIGCHLD, stack=0x7f, stack_size=0x9000}, 88 <unfinished ...>
104 execve("/usr/bin/ninja", ["/usr/bin/ninja"], 0x7ffd /* 30 vars */) = 0
103 <... clone3 resumed>)             = 104
104 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 105
105 execve("/p/small/build/a-tool-of-its-own", ["a-tool-of-its-own"], 0x55 /* 30 vars */) = 0
105 execve("/usr/bin/ls", ["ls"], 0x55 /* 30 vars */) = -1 ENOENT (No such file or directory)
100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD <unfinished ...>
106 execve("/usr/bin/swetest", ["/usr/bin/swetest", "-b1.1.2000"], 0x7ffd /* 30 vars */) = 0
100 <... clone resumed>, child_tidptr=0x7f) = 106
]=])
execute_process(COMMAND bash ${SCRIPTS}/vantrel.sh packages OUTPUT_FILE ${WORK}/packages RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "the package list could not be had")
endif()
file(STRINGS ${WORK}/packages packages)
list(REMOVE_ITEM packages swetest)
list(JOIN packages "\n" without_swetest)
file(WRITE ${WORK}/packages-without-swetest "${without_swetest}\n")

foreach(list_file packages packages-without-swetest)
  execute_process(COMMAND bash ${SCRIPTS}/program-check.sh ${WORK}/listing ${WORK}/trace INPUT_FILE ${WORK}/${list_file}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(FATAL_ERROR "with ${list_file}, the check passed a test that needs make:\n${report}")
  endif()
  if(NOT report MATCHES "FAIL make, started by the test Configures.WithTheDefault \\(the tool of the CMake generator Unix Makefiles")
    message(FATAL_ERROR "with ${list_file}, the check does not name make and its test:\n${report}")
  endif()
  if(report MATCHES "a-tool-of-its-own|ls,")
    message(FATAL_ERROR "with ${list_file}, the check names a program that is not the machine's or did not start:\n${report}")
  endif()
  if(report MATCHES "FAIL ninja")
    message(FATAL_ERROR "with ${list_file}, the check fails ninja, which the list brings:\n${report}")
  endif()
  set(names_swetest FALSE)
  if(report MATCHES "FAIL swetest, started by the test Asks.TheEphemeris: /usr/bin/swetest comes from swetest, which the list does not install")
    set(names_swetest TRUE)
  endif()
  if(list_file STREQUAL "packages" AND names_swetest)
    message(FATAL_ERROR "the check fails swetest, which the list brings:\n${report}")
  endif()
  if(list_file STREQUAL "packages-without-swetest" AND NOT names_swetest)
    message(FATAL_ERROR "without its package, the check does not name swetest and its test:\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
