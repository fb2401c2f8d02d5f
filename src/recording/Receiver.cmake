# Receiver link: driver layer (Linux USB serial backend, demo receiver), the
# link protocol, the connection thread and the receiver session in link/; the status lamp in ui/.
set(RECEIVER_CORE_SOURCES
    link/Clock.cpp
    link/ReceiverDriver.cpp
    link/CombinedDriver.cpp
    link/LinuxSerialDriver.cpp
    link/DemoReceiver.cpp
    link/DemoDriver.cpp
    link/SerialConnection.cpp
    link/OpenConnectionThread.cpp
    link/ReceiverSession.cpp
)
set(RECEIVER_UI_SOURCES ui/StatusWidget.cpp)
