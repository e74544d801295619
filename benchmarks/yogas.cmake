# Every yoga check of the Yogas page over one cast chart.
vantrel_benchmark(bench_yogas SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/yogas.cpp LIBS vantrel_analysis)
