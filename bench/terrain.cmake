b3d_add_bench(NAME bench_terrain SOURCES terrain.cpp)
