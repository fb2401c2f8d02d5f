# Tests of the receiver link: protocol, drivers, demo receiver, connection
# thread and status lamp.
b3d_add_test(NAME tst_serialconnection SOURCES tst_serialconnection.cpp ScriptedReceiverDriver.h)
b3d_add_test(NAME tst_linuxserialdriver SOURCES tst_linuxserialdriver.cpp LIBS b3d_receiver_sim)
add_dependencies(tst_linuxserialdriver receiver-sim)
b3d_add_test(NAME tst_demoreceiver SOURCES tst_demoreceiver.cpp)
b3d_add_test(NAME tst_statuswidget SOURCES tst_statuswidget.cpp GUI)
b3d_add_test(NAME tst_receiverdevices SOURCES tst_receiverdevices.cpp GUI)
add_dependencies(tst_receiverdevices receiver-sim)
