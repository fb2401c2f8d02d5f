# The way back to an anomaly in the field (ui/GuidanceWindow), beside the
# location widgets.
list(APPEND LOCATION_UI_SOURCES ui/GuidanceWindow.cpp)
