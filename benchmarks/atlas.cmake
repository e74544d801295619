# The entry screen's lists and the Options dialog's city list, filled from the full atlas.
vantrel_benchmark(bench_atlas SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/atlas.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
