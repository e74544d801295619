# The transit search behind sunrise, sunset and the time-based upagrahas.
vantrel_benchmark(bench_gochara SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gochara.cpp LIBS vantrel_core)
