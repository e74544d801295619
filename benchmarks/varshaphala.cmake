# One annual chart cast from the year table, its calculation included.
vantrel_benchmark(bench_varshaphala SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/varshaphala.cpp LIBS vantrel_analysis)
