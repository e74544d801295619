# Paths of the checkout and the build written into globs and into the program's C++ strings,
# so that a checkout under any folder name builds alike.
#
# file(GLOB) reads "[", "*" and "?" as wildcards wherever they stand, in a folder's name too, and
# takes a relative pattern from the current folder's full path: under a checkout like
# "/opt/C++ [old]" every plain glob finds nothing. These write a folder's path so that a glob
# matches that folder only.

# PATH as the start of a glob pattern that matches it and nothing else.
function(vantrel_glob_folder out path)
  string(REPLACE "[" "[[]" path "${path}")
  string(REPLACE "*" "[*]" path "${path}")
  string(REPLACE "?" "[?]" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The files of the current source folder that the patterns after OUT (relative to it) match,
# with full paths; the build looks again when a file is added or removed.
function(vantrel_glob out)
  vantrel_glob_folder(folder "${CMAKE_CURRENT_SOURCE_DIR}")
  set(found "")
  foreach(pattern IN LISTS ARGN)
    file(GLOB matched CONFIGURE_DEPENDS "${folder}/${pattern}")
    list(APPEND found ${matched})
  endforeach()
  # In one order whatever the order of the patterns, as a single glob gives them.
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Gives TARGET each NAME=PATH that follows as the compile definition NAME, PATH as a C++ string
# literal: a quote or backslash in a folder's name would end the literal or start an escape.
function(vantrel_path_definitions target)
  set(definitions "")
  foreach(definition IN LISTS ARGN)
    string(FIND "${definition}" "=" at)
    string(SUBSTRING "${definition}" 0 ${at} name)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${definition}" ${at} -1 path)
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\"" "\\\"" path "${path}")
    list(APPEND definitions "${name}=\"${path}\"")
  endforeach()
  target_compile_definitions(${target} PRIVATE ${definitions})
endfunction()
