# Sites of many walks (site/): the site file, its members' placement and the
# levelled mosaic with its anomalies.
list(APPEND LOCATION_CORE_SOURCES
    site/Site.cpp
    site/SitePlacement.cpp
    site/SiteMosaic.cpp)
# The Site panel and the site map.
list(APPEND LOCATION_UI_SOURCES ui/SitePanel.cpp ui/SiteMapWidget.cpp)
