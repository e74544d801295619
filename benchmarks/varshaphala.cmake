# A year of Varshaphala: the annual chart with the dashas and strengths its pages show.
vantrel_benchmark(bench_varshaphala SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/varshaphala.cpp LIBS vantrel_analysis)
