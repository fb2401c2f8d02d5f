# Main window, central widget and dataset list, with the real widgets.
b3d_add_test(NAME tst_datasetlist SOURCES tst_datasetlist.cpp GUI)
b3d_add_test(NAME tst_mainwidget SOURCES tst_mainwidget.cpp GUI)
b3d_add_test(NAME tst_gui SOURCES tst_gui.cpp GUI)
target_compile_definitions(tst_gui PRIVATE B3D_VERSION="${PROJECT_VERSION}")
b3d_add_test(NAME tst_endtoend SOURCES tst_endtoend.cpp GUI)
# The windows of a dataset in every language: reads the staged language files.
b3d_add_test(NAME tst_datasetwindows SOURCES tst_datasetwindows.cpp GUI)
if(TARGET b3d_translations)
    add_dependencies(tst_datasetwindows b3d_translations)
endif()
