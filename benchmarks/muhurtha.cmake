# The Muhurtha search over the shipped seed.
vantrel_benchmark(bench_muhurtha SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/muhurtha.cpp LIBS vantrel_analysis)
