# The entry screen's name look-up with a hundred thousand stored persons.
find_package(Qt6 REQUIRED COMPONENTS Test)
vantrel_benchmark(bench_persons SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/persons.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui Qt6::Test)
