# Main window, central widget and dataset list, with the real widgets.
b3d_add_test(NAME tst_datasetlist SOURCES tst_datasetlist.cpp GUI)
b3d_add_test(NAME tst_mainwidget SOURCES tst_mainwidget.cpp GUI)
b3d_add_test(NAME tst_gui SOURCES tst_gui.cpp GUI)
target_compile_definitions(tst_gui PRIVATE B3D_VERSION="${PROJECT_VERSION}")
target_include_directories(tst_gui PRIVATE ${CMAKE_SOURCE_DIR}/tests/gps)
b3d_add_test(NAME tst_endtoend SOURCES tst_endtoend.cpp GUI)
# The windows of a dataset in every language: reads the staged language files.
b3d_add_test(NAME tst_datasetwindows SOURCES tst_datasetwindows.cpp GUI)
add_dependencies(tst_datasetwindows b3d_translations)
# Every window in every language, on the test screen and again on a laptop
# screen of 1366x768 (an X server of that size of its own).
b3d_add_test(NAME tst_screens SOURCES tst_screens.cpp GUI)
target_compile_definitions(tst_screens PRIVATE B3D_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME tst_screens_1366x768
         COMMAND xvfb-run -a -s "-screen 0 1366x768x24 +extension GLX" $<TARGET_FILE:tst_screens>)
set_tests_properties(tst_screens_1366x768 PROPERTIES TIMEOUT 300
                     ENVIRONMENT "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu")
add_dependencies(tst_screens b3d_translations)
