# The field's place on Earth and its anomalies (location/), written to GIS
# formats through GDAL/OGR (export/).
list(APPEND LOCATION_CORE_SOURCES
    location/LocalTangentPlane.cpp
    location/Georeference.cpp
    location/AnomalyDetector.cpp
    location/FieldProfile.cpp
    export/GdalContext.cpp
    export/AnomalyExport.cpp
    export/GeoTiffExport.cpp)
