b3d_add_bench(NAME bench_site SOURCES ../bench/site.cpp LIBS b3d_siteground)
