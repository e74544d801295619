# One step of the transit view's animation: a fresh chart cast, the list and the dots.
vantrel_benchmark(bench_transits SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/transits.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
