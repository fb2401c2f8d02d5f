b3d_add_bench(NAME bench_open SOURCES ${CMAKE_CURRENT_LIST_DIR}/OpenBench.cpp GUI)
