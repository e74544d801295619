# The start of the program: the start-up window's checks and the opening of the windows.
vantrel_benchmark(bench_startup SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
