# The entry screen's lists and the Options dialog's city list, filled from the full atlas.
vantrel_benchmark(bench_atlas SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/atlas.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
add_test(NAME bench_atlas_lookup_lists_within_budget
  COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:bench_atlas> -DLIMIT_NS=100000000 -DFILTER=FillLookupLists
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_budget.cmake)
add_test(NAME bench_atlas_options_cities_within_budget
  COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:bench_atlas> -DLIMIT_NS=300000000 -DFILTER=OptionsCityList
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_budget.cmake)
# Timed alone, so a busy machine running other tests beside it does not fail the budgets.
set_tests_properties(bench_atlas_lookup_lists_within_budget bench_atlas_options_cities_within_budget
  PROPERTIES RUN_SERIAL TRUE ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
