# A text lookup in the built English database; pages make hundreds of them as they fill.
vantrel_benchmark(bench_texts SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/texts.cpp LIBS vantrel_core)
add_test(NAME bench_texts_within_budget
  COMMAND ${CMAKE_COMMAND} -DBENCH=$<TARGET_FILE:bench_texts> -DLIMIT_NS=50000
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_budget.cmake)
