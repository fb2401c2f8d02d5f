# The anomaly panel, its marks in the views and on the map, and the way back
# to an anomaly from GPS fixes arriving over a pseudo-terminal.
b3d_add_test(NAME tst_guidancewindow SOURCES ui/tst_guidancewindow.cpp GUI)
target_include_directories(tst_guidancewindow PRIVATE ${CMAKE_SOURCE_DIR}/tests/gps)
b3d_add_test(NAME tst_anomalypanel SOURCES ui/tst_anomalypanel.cpp GUI LIBS b3d_surveywalk)
target_include_directories(tst_anomalypanel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/location)
b3d_add_test(NAME tst_qualitypanel SOURCES ui/tst_qualitypanel.cpp GUI)
b3d_add_test(NAME tst_profile SOURCES ui/tst_profile.cpp GUI LIBS b3d_surveywalk)
target_include_directories(tst_profile PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/location)
b3d_add_test(NAME tst_anomalymarks SOURCES ui/tst_anomalymarks.cpp GUI LIBS b3d_surveywalk)
target_include_directories(tst_anomalymarks PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/location
                                                   ${CMAKE_SOURCE_DIR}/tests/gps)
