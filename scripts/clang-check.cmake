# Checks that every source of a build compiles with clang as well as with the build's own
# compiler: a fault only one of them reports (gcc accepts some C++20 that clang 14 refuses)
# fails here instead of on the sanitizer build or a user's machine. It reads the build's
# compile_commands.json and writes a small Ninja project that runs clang++ -fsyntax-only on
# each compile of the build with the same flags (in a unity build, each batch of sources, so
# the check parses the headers as seldom as the build does); Ninja runs it in parallel and,
# on a second run, checks only what changed. The build's precompiled headers are made again in clang's own format
# (gcc's cannot be read by clang) and used the same way, so each source is checked without
# parsing the Qt and standard headers again.
#
#   cmake -DBUILD_DIR=build -P scripts/clang-check.cmake
#   ninja -C build/clang-check

if(NOT BUILD_DIR)
  message(FATAL_ERROR "usage: cmake -DBUILD_DIR=<build folder> -P clang-check.cmake")
endif()
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
set(commands_file "${BUILD_DIR}/compile_commands.json")
if(NOT EXISTS "${commands_file}")
  message(FATAL_ERROR "${commands_file} is missing: configure the build first")
endif()
if(NOT CLANGXX)
  find_program(CLANGXX NAMES clang++ clang++-14 REQUIRED)
endif()

file(READ "${commands_file}" json)
string(JSON count LENGTH "${json}")
set(out_dir "${BUILD_DIR}/clang-check")
file(MAKE_DIRECTORY "${out_dir}")

set(ninja "# Written by clang-check.cmake: do not edit.\n")
string(APPEND ninja "rule syntax\n  command = cd \"$dir\" && $cmd -MD -MF $out.d && touch $out\n")
string(APPEND ninja "  depfile = $out.d\n  deps = gcc\n  description = clang $file\n\n")
string(APPEND ninja "rule pch\n  command = cd \"$dir\" && $cmd -MD -MF $out.d\n")
string(APPEND ninja "  depfile = $out.d\n  deps = gcc\n  description = clang precompiled $file\n\n")
math(EXPR last "${count} - 1")

# Ninja quotes $out for the shell itself where a path needs it (a checkout path with a space),
# so the rules leave it bare. The build's commands quote such paths with double quotes: an
# argument below is either a quoted string or a run of non-blanks.
set(arg "(\"[^\"]*\"|[^ \"]+)")

# A path in a build line, with a space or colon escaped with $.
function(ninja_path out path)
  string(REGEX REPLACE "([ :])" "$\\1" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The build's precompiled headers: CMake lists the compile that makes each one (of the
# source cmake_pch.hxx.cxx), and the sources that use it name its header with -include.
foreach(i RANGE ${last})
  string(JSON file GET "${json}" ${i} file)
  if(file MATCHES "^(.*/cmake_pch\\.hxx)\\.cxx$")
    string(MD5 key "${CMAKE_MATCH_1}")
    set(pch_${key} "${out_dir}/p${i}.pch")
  endif()
endforeach()

foreach(i RANGE ${last})
  string(JSON dir GET "${json}" ${i} directory)
  string(JSON cmd GET "${json}" ${i} command)
  string(JSON file GET "${json}" ${i} file)
  # The compiler is the first word (after ccache, where a launcher stands in the command).
  foreach(word 1 2)
    string(FIND "${cmd}" " " space)
    string(SUBSTRING "${cmd}" 0 ${space} compiler)
    math(EXPR space "${space} + 1")
    string(SUBSTRING "${cmd}" ${space} -1 cmd)
    if(NOT compiler MATCHES "ccache$")
      break()
    endif()
  endforeach()
  # A warning fails the check as an error would: no stamp is written, and the next run
  # checks the source again.
  set(cmd "${CLANGXX} -Werror ${cmd}")
  string(REGEX REPLACE " -o ${arg} " " " cmd "${cmd}")
  # The command runs in the compile's own folder, so the outputs' paths are absolute.
  ninja_path(input "${file}")
  set(pch "")
  if(cmd MATCHES " -include \"?([^ \"]*/cmake_pch\\.hxx|[^\"]*/cmake_pch\\.hxx)\"?( |$)")
    string(MD5 key "${CMAKE_MATCH_1}")
    set(pch "${pch_${key}}")
  endif()
  if(file MATCHES "/cmake_pch\\.hxx\\.cxx$")
    # Compiled as a header on its own, it becomes clang's precompiled header (the header's
    # system_header pragma is meant for its users and is ignored here).
    string(REGEX REPLACE " -include ${arg} -c ${arg}$" " -Wno-pragma-system-header-outside-header \\1 -o \"${pch}\"" cmd "${cmd}")
    string(REPLACE "$" "$$" cmd "${cmd}")
    ninja_path(output "${pch}")
    string(APPEND ninja "build ${output}: pch ${input}\n  dir = ${dir}\n  cmd = ${cmd}\n  file = ${file}\n")
    continue()
  endif()
  set(implicit "")
  if(pch)
    string(REGEX REPLACE " -include (\"[^\"]*/cmake_pch\\.hxx\"|[^ \"]*/cmake_pch\\.hxx)( |$)" " -include-pch \"${pch}\"\\2" cmd "${cmd}")
    ninja_path(implicit "${pch}")
    set(implicit " | ${implicit}")
  endif()
  string(REPLACE " -c " " -fsyntax-only " cmd "${cmd}")
  foreach(var dir cmd file)
    string(REPLACE "$" "$$" ${var} "${${var}}")
  endforeach()
  ninja_path(stamp "${out_dir}/s${i}.ok")
  string(APPEND ninja "build ${stamp}: syntax ${input}${implicit}\n  dir = ${dir}\n  cmd = ${cmd}\n  file = ${file}\n")
endforeach()
file(WRITE "${out_dir}/build.ninja.new" "${ninja}")
# Rewrite only on change, so Ninja keeps its record of what was already checked.
file(COPY_FILE "${out_dir}/build.ninja.new" "${out_dir}/build.ninja" ONLY_IF_DIFFERENT)
file(REMOVE "${out_dir}/build.ninja.new")
message(STATUS "clang check: ${count} sources")
