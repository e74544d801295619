# The entry screen's lists and the Options dialog's city list, filled from the full atlas, and
# the person look-up over a hundred thousand stored persons.
find_package(Qt6 REQUIRED COMPONENTS Test)
vantrel_benchmark(bench_atlas SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/atlas.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui Qt6::Test)
