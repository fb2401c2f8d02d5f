# Receiver link: driver layer (Linux USB serial backend, demo receiver), the
# link protocol, the connection thread and the status lamp.
set(RECEIVER_CORE_SOURCES
    Clock.cpp
    ReceiverDriver.cpp
    CombinedDriver.cpp
    LinuxSerialDriver.cpp
    DemoReceiver.cpp
    DemoDriver.cpp
    SerialConnection.cpp
    OpenConnectionThread.cpp
)
set(RECEIVER_UI_SOURCES StatusWidget.cpp)
