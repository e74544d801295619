vantrel_benchmark(bench_engine SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/engine.cpp LIBS vantrel_core)
