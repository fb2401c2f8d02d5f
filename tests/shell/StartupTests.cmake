# Start-up and options dialog.
b3d_add_test(NAME tst_optionswindow SOURCES tst_optionswindow.cpp GUI)

# The single-instance guard is tested with real processes of a small peer
# program built on the same application class.
add_executable(singleinstance_peer SingleInstancePeer.cpp)
target_link_libraries(singleinstance_peer PRIVATE b3d_ui)
set_target_properties(singleinstance_peer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
b3d_add_test(NAME tst_singleinstance SOURCES tst_singleinstance.cpp)
add_dependencies(tst_singleinstance singleinstance_peer)

# The real program, started and killed as a user would.
b3d_add_test(NAME tst_program SOURCES tst_program.cpp GUI)
add_dependencies(tst_program Bramelin3D b3d)
