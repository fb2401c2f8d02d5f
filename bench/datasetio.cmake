b3d_add_bench(NAME bench_datasetio SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataSetIoBench.cpp)
