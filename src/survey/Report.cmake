# The survey report (report/): its pages painted onto a PDF without widgets,
# and the dialog that previews and writes it (ui/ReportDialog).
list(APPEND LOCATION_CORE_SOURCES
    report/UtmProjection.cpp
    report/ReportSource.cpp
    report/ReportDocument.cpp)
list(APPEND LOCATION_UI_SOURCES ui/ReportDialog.cpp)
