b3d_add_bench(NAME bench_processing SOURCES ../bench/processing.cpp)
