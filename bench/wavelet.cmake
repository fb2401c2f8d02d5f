b3d_add_bench(NAME bench_wavelet SOURCES ../bench/wavelet.cpp)
