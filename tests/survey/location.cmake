# The field's place on Earth, its anomalies and their export.
add_library(b3d_surveywalk STATIC location/SurveyWalk.cpp)
target_link_libraries(b3d_surveywalk PUBLIC b3d_core)
b3d_add_test(NAME tst_georeference SOURCES location/tst_georeference.cpp LIBS b3d_surveywalk)
b3d_add_test(NAME tst_anomalydetector SOURCES location/tst_anomalydetector.cpp LIBS b3d_surveywalk)
b3d_add_test(NAME tst_locationexport SOURCES location/tst_locationexport.cpp LIBS b3d_surveywalk)
b3d_add_test(NAME tst_anomaliescommand SOURCES location/tst_anomaliescommand.cpp)
add_dependencies(tst_anomaliescommand b3d)
