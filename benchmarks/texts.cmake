# A text lookup in the built English database; pages make hundreds of them as they fill.
vantrel_benchmark(bench_texts SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/texts.cpp LIBS vantrel_core)
