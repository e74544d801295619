# The Options dialog opened on its City page, the first time in a fresh process and again.
vantrel_benchmark(bench_options SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/options.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
