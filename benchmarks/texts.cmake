# A text lookup in the built English database; pages make hundreds of them as they fill.
vantrel_benchmark(bench_texts SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/texts.cpp LIBS vantrel_core)
add_test(NAME bench_texts_within_budget
  COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:bench_texts> -DLIMIT_NS=50000
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_budget.cmake)
# Timed alone, so a busy machine running other tests beside it does not fail the budget.
set_tests_properties(bench_texts_within_budget PROPERTIES RUN_SERIAL TRUE)
