# Importing exchange files, sound (a hundred thousand persons) and hostile: time and peak memory.
vantrel_benchmark(bench_exchange SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/exchange.cpp LIBS vantrel_core)
