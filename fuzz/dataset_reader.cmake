b3d_add_fuzzer(NAME dataset_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataSetReaderFuzzer.cpp
               PROJECT_SOURCES datasets/DataSet.cpp datasets/DataSetFile.cpp
                               datasets/AtomicFile.cpp common/NumberFormat.cpp)
