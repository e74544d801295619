# The entry screen's Generate up to the first paint of the report's first topic.
vantrel_benchmark(bench_entry SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/entry.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
