# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's clang check on a build whose folder has a space in its path (a checkout
# under "My Projects"): a compile database as CMake writes it there, with the paths quoted, one
# precompiled header and a source that leans on it. The check must write a Ninja project that
# makes clang's precompiled header and checks the source with it.
set(root "${WORK}/a checkout")
set(build "${root}/build")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${build}/pch dir")
# The source uses std::vector without including it: it compiles only through the header.
file(WRITE "${build}/pch dir/cmake_pch.hxx" "#include <vector>\n")
file(WRITE "${build}/pch dir/cmake_pch.hxx.cxx" "\n")
file(WRITE "${root}/a source.cpp" "int Count() { std::vector<int> v{1, 2}; return static_cast<int>(v.size()); }\n")
set(pch_header "\\\"${build}/pch dir/cmake_pch.hxx\\\"")
file(WRITE "${build}/compile_commands.json" "[
{\"directory\": \"${build}\",
 \"command\": \"/usr/bin/c++ -std=c++20 -x c++-header -include ${pch_header} -o pch.gch -c \\\"${build}/pch dir/cmake_pch.hxx.cxx\\\"\",
 \"file\": \"${build}/pch dir/cmake_pch.hxx.cxx\"},
{\"directory\": \"${build}\",
 \"command\": \"/usr/bin/c++ -std=c++20 -include ${pch_header} -o source.o -c \\\"${root}/a source.cpp\\\"\",
 \"file\": \"${root}/a source.cpp\"}
]
")
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${build} -P ${CHECK} RESULT_VARIABLE written OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the clang check did not write its project:\n${out}")
endif()
execute_process(COMMAND ${NINJA} -C "${build}/clang-check" RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the clang check failed on a path with a space:\n${out}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/VantrelPaths.cmake)
vantrel_glob_folder(check_folder "${build}/clang-check")
file(GLOB stamps "${check_folder}/*.ok")
list(LENGTH stamps checked_sources)
if(NOT checked_sources EQUAL 1)
  message(FATAL_ERROR "the clang check marked ${checked_sources} sources checked, not 1:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
