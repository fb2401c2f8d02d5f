# The field's place on Earth, its anomalies and their export.
add_library(b3d_surveywalk STATIC location/SurveyWalk.cpp)
target_link_libraries(b3d_surveywalk PUBLIC b3d_core)
b3d_add_test(NAME tst_georeference SOURCES location/tst_georeference.cpp LIBS b3d_surveywalk)
b3d_add_test(NAME tst_anomalydetector SOURCES location/tst_anomalydetector.cpp LIBS b3d_surveywalk)
