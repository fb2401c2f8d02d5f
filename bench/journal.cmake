b3d_add_bench(NAME bench_journal SOURCES ../bench/journal.cpp)
