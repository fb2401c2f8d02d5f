b3d_add_fuzzer(NAME nmea_parser SOURCES ${CMAKE_CURRENT_LIST_DIR}/NmeaParserFuzzer.cpp
               PROJECT_SOURCES gps/NMEAParser.cpp)
