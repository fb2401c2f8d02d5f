# Processing steps on a dataset's values (processing/) and the dialog that
# chains them (ui/Process*).
list(APPEND PROCESSING_CORE_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/processing/Destagger.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/processing/FieldFilters.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/processing/GaussianSmoother.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/processing/ProcessingChain.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/processing/ProcessingStep.cpp)
list(APPEND PROCESSING_UI_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ui/ProcessDialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/QualityChart.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/QualityPanel.cpp)
