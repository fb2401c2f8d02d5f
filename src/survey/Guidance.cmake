# The anomaly panel beside the views (ui/AnomalyPanel) and the way back to an
# anomaly in the field (ui/GuidanceWindow), beside the location widgets.
list(APPEND LOCATION_UI_SOURCES ui/AnomalyPanel.cpp ui/GuidanceWindow.cpp ui/ProfileChart.cpp
    ui/ProfileWindow.cpp)
