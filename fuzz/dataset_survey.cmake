# Each input is processed step by step and searched twice: fewer of them.
# runs: 10000
# Allocations sized from the file's numbers must stay far below this.
# malloc_limit_mb: 512
b3d_add_fuzzer(NAME dataset_survey SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataSetSurveyFuzzer.cpp
               LIBS PkgConfig::FFTW3
               PROJECT_SOURCES common/FftPlanner.cpp common/NumberFormat.cpp
                               datasets/AtomicFile.cpp datasets/DataSet.cpp
                               datasets/DataSetFile.cpp
                               recording/analysis/RowMath.cpp recording/analysis/RowQuality.cpp
                               survey/location/AnomalyDetector.cpp
                               survey/location/FieldProfile.cpp
                               survey/location/Georeference.cpp
                               survey/location/LocalTangentPlane.cpp
                               survey/processing/Destagger.cpp
                               survey/processing/FieldFilters.cpp
                               survey/processing/GaussianSmoother.cpp
                               survey/processing/ProcessingChain.cpp
                               survey/processing/ProcessingStep.cpp)
