# Each input builds a mesh, a preview and a map twice: fewer of them.
# runs: 1500
b3d_add_fuzzer(NAME dataset_open SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataSetOpenFuzzer.cpp
               QT Widgets
               PROJECT_SOURCES common/AppDirectory.cpp common/Dialogs.cpp common/NumberFormat.cpp
                               common/Settings.cpp
                               datasets/AtomicFile.cpp datasets/DataSet.cpp
                               datasets/DataSetController.cpp datasets/DataSetFile.cpp
                               terrain/controls/ButtonWidget.cpp terrain/mesh/AnomalyMap.cpp
                               terrain/mesh/Colormap.cpp terrain/mesh/FieldPosition.cpp
                               terrain/mesh/LabelLayout.cpp terrain/mesh/MeshLevels.cpp
                               terrain/mesh/MeshNormals.cpp terrain/mesh/PreviewImage.cpp
                               terrain/mesh/TerrainMesh.cpp)
