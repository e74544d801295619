# SPDX-License-Identifier: GPL-3.0-or-later
# The check of the programs the tests start (SCRIPTS/program-check.sh), on listings and traces
# as ctest and strace write them.
# The first run, of a checkout at /opt/vantrel: the test Configures.WithTheDefault configures a
# project with no -G, so CMake's default generator, Unix Makefiles, would start make, which no
# package of the list brings; Builds.WithNinja starts ninja, whose package is listed. The check
# must name make with its test and pass ninja and the checkout's own programs; Asks.TheEphemeris
# starts swetest, and the check names it too once its package is left out of the list, though
# swetest's start comes in the trace before the line on which ctest's clone of it returned.
# The second run, of a checkout at /usr/local/src/vantrel with TMPDIR outside /tmp and /var/tmp:
# the stand-ins the tests write there and in /var/tmp, one started as ./tool, are the project's;
# a program started by a relative path from a machine's folder is looked up where it lies, under
# the name of a test whose command line has a letter outside ASCII; a script of the build's
# own is run by make, and another by whatever python3 the PATH finds, and both are named; and
# the last line says why the test command failed.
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
Test project /opt/vantrel/build
1: Test command: /usr/bin/cmake "-S" "/opt/vantrel/build/tests/small" "-B" "/opt/vantrel/build/tests/small/build"
1: Environment variables:
1:  QT_QPA_PLATFORM=offscreen
  Test #1: Configures.WithTheDefault
2: Test command: /usr/bin/sh "-c" "cmake --build \"/opt/vantrel/build/tests/small/build\""
  Test #2: Builds.WithNinja
3: Test command: /usr/bin/swetest "-b1.1.2000"
  Test #3: Asks.TheEphemeris
4: Test command: /opt/vantrel/build/tests/test_engine "--gtest_filter=Engine.*"
  Test #4: Engine.Casts

Total Tests: 4
]=])
file(WRITE ${WORK}/trace [=[
100 execve("/usr/bin/ctest", ["ctest"], 0x7ffd /* 30 vars */) = 0
100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 101
100 vfork( <unfinished ...>
101 execve("/usr/bin/cmake", ["/usr/bin/cmake", "-S", "/opt/vantrel/build/tests/small", "-B", "/opt/vantrel/build/tests/small/build"], 0x7ffd /* 30 vars */) = 0
102 execve("/usr/bin/sh", ["/usr/bin/sh", "-c", "cmake --build \"/opt/vantrel/build/tests/small/build\""], 0x7ffd /* 30 vars */ <unfinished ...>
100 <... vfork resumed>)              = 102
102 <... execve resumed>)             = 0
102 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 103
103 execve("/usr/bin/cmake", ["cmake", "--build", "/opt/vantrel/build/tests/small/build"], 0x55 /* 30 vars */) = 0
103 clone3({flags=CLONE_VM|CLONE_VFORK, exit_signal=SIGCHLD, stack=0x7f, stack_size=0x9000}, 88 <unfinished ...>
104 execve("/usr/bin/ninja", ["/usr/bin/ninja"], 0x7ffd /* 30 vars */) = 0
103 <... clone3 resumed>)             = 104
104 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 105
105 execve("/opt/vantrel/build/tests/small/build/a-tool-of-its-own", ["a-tool-of-its-own"], 0x55 /* 30 vars */) = 0
105 execve("/usr/bin/ls", ["ls"], 0x55 /* 30 vars */) = -1 ENOENT (No such file or directory)
100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD <unfinished ...>
106 execve("/usr/bin/swetest", ["/usr/bin/swetest", "-b1.1.2000"], 0x7ffd /* 30 vars */) = 0
100 <... clone resumed>, child_tidptr=0x7f) = 106
100 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 107
107 execve("/opt/vantrel/build/tests/test_engine", ["/opt/vantrel/build/tests/test_engine", "--gtest_filter=Engine.*"], 0x55 /* 30 vars */) = 0
107 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 108
108 execve("/opt/vantrel/scripts/make-data.sh", ["/opt/vantrel/scripts/make-data.sh"], 0x55 /* 30 vars */) = 0
]=])

# The second run. Its build folder is WORK, where the scripts it starts are written.
file(WRITE ${WORK}/build.mk "#!/usr/bin/make -f\nall:\n")
file(WRITE ${WORK}/ask.py "#!/usr/bin/env python3\nprint(1)\n")
file(WRITE ${WORK}/listing-b [=[
Test project @WORK@
1: Test command: /usr/local/src/vantrel/build/tests/test_printing "--gtest_filter=Print.*"
  Test #1: Print.StandsIn
2: Test command: /usr/bin/sh "-c" "cd /usr/lib/vantrel-check/sub && ../no-such-tool \"ā\""
  Test #2: Runs.ā
3: Test command: @WORK@/build.mk
  Test #3: Runs.AMakefile
4: Test command: /usr/bin/sh "-c" "@WORK@/ask.py"
  Test #4: Runs.APythonScript
]=])
file(WRITE ${WORK}/trace-b [=[
200 execve("/usr/bin/ctest", ["ctest"], 0x7ffd /* 30 vars */) = 0
200 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 201
201 execve("/usr/local/src/vantrel/build/tests/test_printing", ["/usr/local/src/vantrel/build/tests/test_printing", "--gtest_filter=Print.*"], 0x55 /* 30 vars */) = 0
201 clone3({flags=CLONE_VM|CLONE_FS|CLONE_FILES|CLONE_SIGHAND|CLONE_THREAD|CLONE_SYSVSEM|CLONE_SETTLS|CLONE_PARENT_SETTID|CLONE_CHILD_CLEARTID, child_tid=0x7f, parent_tid=0x7f, exit_signal=0, stack=0x7f, stack_size=0x7fff00, tls=0x7f} => {parent_tid=[202]}, 88) = 202
202 chdir("/srv/vantrel-tmp/vantrel-tests-ab12") = 0
201 chdir("qt-1") = 0
201 vfork( <unfinished ...>
203 execve("./lp", ["lp", "-d", "PDF"], 0x55 /* 30 vars */) = 0
201 <... vfork resumed>) = 203
201 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 204
204 execve("/var/tmp/vantrel-tests-cd34/bin/xdg-email", ["xdg-email", "--subject", "S"], 0x55 /* 30 vars */) = 0
204 execve("/srv/vantrel-tmp/vantrel-tests-ab12/qt-1/lpstat", ["lpstat", "-d"], 0x55 /* 30 vars */) = 0
200 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 205
205 execve("/usr/bin/sh", ["/usr/bin/sh", "-c", "cd /usr/lib/vantrel-check/sub && ../no-such-tool \"\304\201\""], 0x55 /* 30 vars */) = 0
205 fchdir(3</usr/lib/vantrel-check>) = 0
205 chdir("sub") = 0
205 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 206
206 execve("../no-such-tool", ["../no-such-tool", "\304\201"], 0x55 /* 30 vars */) = 0
200 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 207
207 execve("@WORK@/build.mk", ["@WORK@/build.mk"], 0x55 /* 30 vars */) = 0
200 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 208
208 execve("/usr/bin/sh", ["/usr/bin/sh", "-c", "@WORK@/ask.py"], 0x55 /* 30 vars */) = 0
208 execve("@WORK@/ask.py", ["@WORK@/ask.py"], 0x55 /* 30 vars */) = 0
208 execve("/usr/bin/python3", ["python3", "@WORK@/ask.py"], 0x55 /* 30 vars */) = -1 ENOENT (No such file or directory)
]=])
foreach(name listing-b trace-b)
  file(READ ${WORK}/${name} text)
  string(REPLACE "@WORK@" "${WORK}" text "${text}")
  file(WRITE ${WORK}/${name} "${text}")
endforeach()
file(CHMOD ${WORK}/build.mk ${WORK}/ask.py PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND bash ${SCRIPTS}/vantrel.sh packages OUTPUT_FILE ${WORK}/packages RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "the package list could not be had")
endif()
file(STRINGS ${WORK}/packages packages)
list(REMOVE_ITEM packages swetest)
list(JOIN packages "\n" without_swetest)
file(WRITE ${WORK}/packages-without-swetest "${without_swetest}\n")

foreach(list_file packages packages-without-swetest)
  execute_process(COMMAND bash ${SCRIPTS}/program-check.sh --checkout /opt/vantrel ${WORK}/listing ${WORK}/trace
    INPUT_FILE ${WORK}/${list_file}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(FATAL_ERROR "with ${list_file}, the check passed a test that needs make:\n${report}")
  endif()
  if(NOT report MATCHES "FAIL make, started by the test Configures.WithTheDefault \\(the tool of the CMake generator Unix Makefiles")
    message(FATAL_ERROR "with ${list_file}, the check does not name make and its test:\n${report}")
  endif()
  if(report MATCHES "a-tool-of-its-own|ls,|test_engine|make-data")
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

# The second run, with a PATH that finds python3 where a Debian system has it, if anywhere, and
# what ctest printed: the report ends on the check's verdict, below ctest's summary.
file(WRITE ${WORK}/ctest-output [=[
100% tests passed, 0 tests failed out of 4

Total Test time (real) =   0.15 sec
]=])
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=/srv/vantrel-tmp PATH=/usr/bin:/bin
  bash ${SCRIPTS}/program-check.sh --checkout /usr/local/src/vantrel ${WORK}/listing-b ${WORK}/trace-b ${WORK}/ctest-output
  INPUT_FILE ${WORK}/packages OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed tests that need make and python3:\n${report}")
endif()
foreach(own test_printing lp, lpstat xdg-email build.mk ask.py)
  if(report MATCHES "FAIL ${own}")
    message(FATAL_ERROR "the check names ${own}, a program of the project's own:\n${report}")
  endif()
endforeach()
set(expected
  "FAIL no-such-tool, started by the test Runs.ā: /usr/lib/vantrel-check/no-such-tool belongs to no Debian package"
  "FAIL make, started by the test Runs.AMakefile \\(the interpreter of ${WORK}/build.mk\\)"
  "FAIL python3, started by the test Runs.APythonScript \\(the interpreter of ${WORK}/ask.py\\)"
  "100% tests passed, 0 tests failed out of 4\nThe test command failed: 3 program\\(s\\) the tests started come from no package of the list \\(named above\\)\\.\n$")
foreach(line IN LISTS expected)
  if(NOT report MATCHES "${line}")
    message(FATAL_ERROR "the check's report has no line like\n  ${line}\n:\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
