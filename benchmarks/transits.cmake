# One step of the transit view's animation: a fresh chart cast, the list and the dots.
vantrel_benchmark(bench_transits SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/transits.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
add_test(NAME bench_transits_within_budget
  COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:bench_transits> -DLIMIT_NS=10000000
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_budget.cmake)
set_tests_properties(bench_transits_within_budget PROPERTIES RUN_SERIAL TRUE
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${VANTREL_TEST_HOME};XDG_CONFIG_HOME=${VANTREL_TEST_HOME}/.config")
