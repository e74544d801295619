# The whole Horoscope report exported to PDF through the print dialog.
vantrel_benchmark(bench_report SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/report.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/WindowBenchmarkMain.cpp LIBS vantrel_ui)
