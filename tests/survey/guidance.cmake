# The way back to an anomaly: distance and bearing from GPS fixes arriving
# over a pseudo-terminal.
b3d_add_test(NAME tst_guidancewindow SOURCES ui/tst_guidancewindow.cpp GUI)
target_include_directories(tst_guidancewindow PRIVATE ${CMAKE_SOURCE_DIR}/tests/gps)
