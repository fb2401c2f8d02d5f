# The survey report: the command read back with poppler's tools.
b3d_add_test(NAME tst_reportcommand SOURCES report/tst_reportcommand.cpp LIBS b3d_surveywalk)
add_dependencies(tst_reportcommand b3d b3d_translations)
target_include_directories(tst_reportcommand PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/location)
b3d_add_test(NAME tst_reportdialog SOURCES report/tst_reportdialog.cpp LIBS b3d_surveywalk GUI)
target_include_directories(tst_reportdialog PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/location)
add_dependencies(tst_reportdialog b3d_translations)
