# The Shadbala model: the totals of the seven planets on a new model, searches included.
vantrel_benchmark(bench_strengths SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/strengths.cpp LIBS vantrel_analysis)
