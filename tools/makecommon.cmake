# Writes the computed data files of EPHE/COMMON (year table, Saturn's sign entries, koota
# point tables) from the program's own code.
add_executable(vantrel_makecommon ${CMAKE_CURRENT_LIST_DIR}/makecommon.cpp)
set_target_properties(vantrel_makecommon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
target_link_libraries(vantrel_makecommon PRIVATE vantrel_analysis vantrel_warnings)
