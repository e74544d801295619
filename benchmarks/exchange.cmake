# Importing an exchange file of a hundred thousand persons: time and peak memory.
vantrel_benchmark(bench_exchange SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/exchange.cpp LIBS vantrel_core)
