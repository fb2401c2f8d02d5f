b3d_add_test(NAME tst_tones SOURCES tst_tones.cpp LIBS b3d_tonegen b3d_resources)
b3d_add_test(NAME tst_waveletanalyzer SOURCES tst_waveletanalyzer.cpp)
b3d_add_test(NAME tst_rowmath SOURCES tst_rowmath.cpp)
b3d_add_test(NAME tst_recordingwidgets SOURCES tst_recordingwidgets.cpp GUI)
