# The layering check against a small tree of its own in WORK: a tree whose layers keep to
# themselves passes, and each include planted below its layer fails the check, which names the
# file. CHECK is the check's script, GUI_INCLUDES what it is given in the build. Each file
# stands in a folder SOURCE (the real src/) has, but for the one planted in no layer at all,
# so that the tree keeps up with the real one.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE "${WORK}")
# One clean file in each layer, using what it may.
set(clean
  "platform/Store.h|#include <QString>"
  "engine/Chart.h|#include \"platform/Store.h\""
  "pages/common/Setters.cpp|#include <QLabel>\n#include \"controls/Kundali.h\""
  "dashas/Periods.cpp|#include \"engine/Chart.h\""
  "controls/Kundali.h|#include <QWidget>\n#include \"engine/Chart.h\""
  "state/AppState.cpp|#include <QObject>\n#include \"dashas/Periods.h\""
  "shell/frmAbout.h|#include <QDialog>\n#include \"state/AppState.h\"\n#include \"pages/common/Setters.h\""
  "app/main.cpp|#include <QApplication>\n#include \"shell/frmAbout.h\"")
function(check_folder file)
  get_filename_component(folder "${file}" DIRECTORY)
  if(NOT IS_DIRECTORY "${SOURCE}/${folder}")
    message(FATAL_ERROR "${file} stands in ${folder}/, which ${SOURCE} no longer has: move it to a folder of the same layer")
  endif()
endfunction()

foreach(entry ${clean})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  check_folder("${file}")
  list(GET entry 1 text)
  file(WRITE "${WORK}/${file}" "${text}\n")
endforeach()

function(run_check out)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DROOT=${WORK}" "-DGUI_INCLUDES=${GUI_INCLUDES}" -P "${CHECK}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  set(${out}_status ${status} PARENT_SCOPE)
  set(${out}_output "${output}" PARENT_SCOPE)
endfunction()

run_check(first)
if(NOT first_status EQUAL 0)
  message(FATAL_ERROR "the check failed a tree whose layers keep to themselves:\n${first_output}")
endif()

# Each plant: a file, its include, and what the check has to say of it.
set(plants
  "engine/Plant.cpp|#include <QLineEdit>|Qt GUI header"
  "persons/Plant.h|#include <QtWidgets/QDialog>|Qt GUI header"
  "queries/Plant.cpp|#  include <qapplication.h>|Qt GUI header"
  "platform/Plant.cpp|#include <QtGui>|Qt GUI header"
  "muhurtha/Plant.cpp|#include <QColor>|Qt GUI header"
  "state/Plant.cpp|#include \"shell/frmAbout.h\"|of the windows layer"
  "state/Plant.h|#include <QWidget>|Qt GUI header"
  "texts/Plant.cpp|#include \"pages/common/Setters.h\"|of the windows layer"
  "engine/config/Plant.cpp|#include <QLabel>|Qt GUI header"
  "controls/Plant.cpp|#include \"state/AppState.h\"|of the state layer"
  "platform/Plant.h|#include \"engine/Chart.h\"|of the core layer"
  "engine/Plant.h|#include \"dashas/Periods.h\"|of the analysis layer"
  "output/Plant.cpp|#include <QString>|belongs to no layer")
foreach(plant ${plants})
  string(REPLACE "|" ";" plant "${plant}")
  list(GET plant 0 file)
  list(GET plant 1 text)
  list(GET plant 2 said)
  if(NOT said STREQUAL "belongs to no layer")
    check_folder("${file}")
  endif()
  file(WRITE "${WORK}/${file}" "${text}\n")
  run_check(planted)
  file(REMOVE "${WORK}/${file}")
  if(planted_status EQUAL 0)
    message(FATAL_ERROR "the check passed ${file} with ${text}")
  endif()
  string(FIND "${planted_output}" "${file}" named)
  string(FIND "${planted_output}" "${said}" told)
  if(named EQUAL -1 OR told EQUAL -1)
    message(FATAL_ERROR "the check failed ${file} with ${text} without naming it as ${said}:\n${planted_output}")
  endif()
endforeach()
message(STATUS "the check fails each include planted below its layer")
