<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AnomalyExport</name>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL has no %1 writer.</translation>
    </message>
    <message>
        <source>Anomaly %1: strength %2, radius %3 m</source>
        <translation>Anomaly %1: strength %2, radius %3 m</translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson *.json)</source>
        <translation>GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>GPX waypoints for a handheld GPS (*.gpx)</source>
        <translation>GPX waypoints for a handheld GPS (*.gpx)</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg)</source>
        <translation>GeoPackage (*.gpkg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Unknown file type &quot;%1&quot;: use .geojson, .kml, .gpx, .gpkg or .csv.</source>
        <translation>Unknown file type &quot;%1&quot;: use .geojson, .kml, .gpx, .gpkg or .csv.</translation>
    </message>
    <message>
        <source>%1 files need places, but the dataset is not georeferenced: %2</source>
        <translation>%1 files need places, but the dataset is not georeferenced: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>KML (*.kml)</source>
        <translation>KML (*.kml)</translation>
    </message>
</context>
<context>
    <name>AnomalyPanel</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Along</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>How far the anomaly stands above (+) or below (−) the ground&apos;s level, in the units the probe measures in</source>
        <translation>How far the anomaly stands above (+) or below (−) the ground&apos;s level, in the units the probe measures in</translation>
    </message>
    <message>
        <source>Metres across the rows from the edge of the first row</source>
        <translation>Metres across the rows from the edge of the first row</translation>
    </message>
    <message>
        <source>Metres along the rows from the edge where they begin</source>
        <translation>Metres along the rows from the edge where they begin</translation>
    </message>
    <message>
        <source>Guide me</source>
        <translation>Guide me</translation>
    </message>
    <message>
        <source>Leads you to the chosen anomaly with the GPS receiver</source>
        <translation>Leads you to the chosen anomaly with the GPS receiver</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Writes the anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or the grid (GeoTIFF) for GIS programs and handheld GPS receivers</source>
        <translation>Writes the anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or the grid (GeoTIFF) for GIS programs and handheld GPS receivers</translation>
    </message>
    <message>
        <source>No dataset is shown.</source>
        <translation>No dataset is shown.</translation>
    </message>
    <message>
        <source>Looking for anomalies in “%1”…</source>
        <translation>Looking for anomalies in “%1”…</translation>
    </message>
    <message>
        <source>Anomalies in “%1”: %2.</source>
        <translation>Anomalies in “%1”: %2.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Needs a dataset recorded with GPS positions</source>
        <translation>Needs a dataset recorded with GPS positions</translation>
    </message>
    <message>
        <source>Grid as GeoTIFF (*.tif *.tiff)</source>
        <translation>Grid as GeoTIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Anomalies</source>
        <translation>Export Anomalies</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 could not be written.

%2</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>No. %1: strength %2; %3 across and %4 along the rows</source>
        <translation>No. %1: strength %2; %3 across and %4 along the rows</translation>
    </message>
    <message>
        <source>; latitude %1, longitude %2</source>
        <translation>; latitude %1, longitude %2</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>The file would be larger than the system allows.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>The folder is read-only.</translation>
    </message>
    <message>
        <source>There is no permission to write to this folder.</source>
        <translation>There is no permission to write to this folder.</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>A part of the path is a file, not a folder.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>A folder of that name is in the way.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>The file is read-only.</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
</context>
<context>
    <name>COMPort</name>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>There is no serial port number %1.</translation>
    </message>
    <message>
        <source>It is not a serial port (%1).</source>
        <translation>It is not a serial port (%1).</translation>
    </message>
    <message>
        <source>It is not a serial port that can be set up (%1).</source>
        <translation>It is not a serial port that can be set up (%1).</translation>
    </message>
    <message>
        <source>Another program is using the device.</source>
        <translation>Another program is using the device.</translation>
    </message>
    <message>
        <source>The device does not exist. Is the receiver plugged in?</source>
        <translation>The device does not exist. Is the receiver plugged in?</translation>
    </message>
    <message>
        <source>No permission to read the device (the user needs to be in the group dialout).</source>
        <translation>No permission to read the device (the user needs to be in the group dialout).</translation>
    </message>
    <message>
        <source>gpsd does not answer on port %1 (%2).</source>
        <translation>gpsd does not answer on port %1 (%2).</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>gpsd on this computer</translation>
    </message>
    <message>
        <source>GPS receiver on %1</source>
        <translation>GPS receiver on %1</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satellite</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>%1 satellites</translation>
    </message>
    <message>
        <source>%1 sends data, but no position yet (no fix, %2).</source>
        <translation>%1 sends data, but no position yet (no fix, %2).</translation>
    </message>
    <message>
        <source>%1 sends no NMEA sentences: wrong speed?</source>
        <translation>%1 sends no NMEA sentences: wrong speed?</translation>
    </message>
    <message>
        <source>%1 sends no positions: is a GPS receiver connected to it?</source>
        <translation>%1 sends no positions: is a GPS receiver connected to it?</translation>
    </message>
    <message>
        <source>%1 sends nothing: is it switched on and connected?</source>
        <translation>%1 sends nothing: is it switched on and connected?</translation>
    </message>
</context>
<context>
    <name>DataSetController</name>
    <message>
        <source>Error Loading File</source>
        <translation>Error Loading File</translation>
    </message>
    <message>
        <source>Choose a file to save</source>
        <translation>Choose a file to save</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>Bramelin Data (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;All Files (*)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Error Saving File</translation>
    </message>
    <message>
        <source>The dataset &quot;%1&quot; could not be saved to
%2

%3

It is still open and not saved.</source>
        <translation>The dataset &quot;%1&quot; could not be saved to
%2

%3

It is still open and not saved.</translation>
    </message>
    <message>
        <source>Dataset not saved</source>
        <translation>Dataset not saved</translation>
    </message>
    <message>
        <source>Delete the dataset &quot;%1&quot;?

It has not been saved to a file: its measurements will be lost.</source>
        <translation>Delete the dataset &quot;%1&quot;?

It has not been saved to a file: its measurements will be lost.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>The backup of the dataset &quot;%1&quot; could not be written to
%2

%3

The dataset exists only in memory until you save it.</source>
        <translation>The backup of the dataset &quot;%1&quot; could not be written to
%2

%3

The dataset exists only in memory until you save it.</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>Couldn&apos;t open file!</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>The file ends after %1 of %2 bytes: it was cut off, perhaps while it was copied or saved.</source>
        <translation>The file ends after %1 of %2 bytes: it was cut off, perhaps while it was copied or saved.</translation>
    </message>
    <message>
        <source>The file ends after %1 bytes, inside its header: it was cut off, perhaps while it was copied or saved.</source>
        <translation>The file ends after %1 bytes, inside its header: it was cut off, perhaps while it was copied or saved.</translation>
    </message>
    <message>
        <source>Some GPS positions of this file were left out; its values are complete.</source>
        <translation>Some GPS positions of this file were left out; its values are complete.</translation>
    </message>
    <message>
        <source>Positions holding a value that is not a number: %1</source>
        <translation>Positions holding a value that is not a number: %1</translation>
    </message>
    <message>
        <source>Positions with a latitude beyond ±90°: %1</source>
        <translation>Positions with a latitude beyond ±90°: %1</translation>
    </message>
    <message>
        <source>Positions with a longitude beyond ±180°: %1</source>
        <translation>Positions with a longitude beyond ±180°: %1</translation>
    </message>
    <message>
        <source>Positions of values too small to be degrees: %1</source>
        <translation>Positions of values too small to be degrees: %1</translation>
    </message>
    <message>
        <source>A last value without its partner.</source>
        <translation>A last value without its partner.</translation>
    </message>
    <message>
        <source>Positions kept: %1 of %2. Those left out count as rows without a GPS fix.</source>
        <translation>Positions kept: %1 of %2. Those left out count as rows without a GPS fix.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>This is not a dataset file.</source>
        <translation>This is not a dataset file.</translation>
    </message>
    <message>
        <source>The file is a dataset of version %1, which is newer than this program: it reads versions 1 to %2.</source>
        <translation>The file is a dataset of version %1, which is newer than this program: it reads versions 1 to %2.</translation>
    </message>
    <message>
        <source>The file is damaged: its name is said to be %1 bytes long, in a file of %2 bytes.</source>
        <translation>The file is damaged: its name is said to be %1 bytes long, in a file of %2 bytes.</translation>
    </message>
    <message>
        <source>The file is damaged: it announces %1 rows of %2 samples for %3 sensors. A dataset holds at most %4 rows, %5 samples a row, %6 values a sensor and %7 sensors.</source>
        <translation>The file is damaged: it announces %1 rows of %2 samples for %3 sensors. A dataset holds at most %4 rows, %5 samples a row, %6 values a sensor and %7 sensors.</translation>
    </message>
    <message>
        <source>The file holds no measurements: %1 rows of %2 samples for %3 sensors.</source>
        <translation>The file holds no measurements: %1 rows of %2 samples for %3 sensors.</translation>
    </message>
    <message>
        <source>The file is damaged: it gives the field as %1 m × %2 m. Fields of %3 m to %4 m a side are read.</source>
        <translation>The file is damaged: it gives the field as %1 m × %2 m. Fields of %3 m to %4 m a side are read.</translation>
    </message>
    <message>
        <source>GPS Positions Left Out</source>
        <translation>GPS Positions Left Out</translation>
    </message>
</context>
<context>
    <name>DataSetItem</name>
    <message>
        <source>Delete the dataset.</source>
        <translation>Delete the dataset.</translation>
    </message>
    <message>
        <source>Save dataset to file.</source>
        <translation>Save dataset to file.</translation>
    </message>
</context>
<context>
    <name>DepthScaleWidgetChina</name>
    <message>
        <source>Depth Scale - %1</source>
        <translation>Depth Scale - %1</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>Depth Scale</translation>
    </message>
</context>
<context>
    <name>FieldPosition</name>
    <message>
        <source>Across %1 m, along %2 m</source>
        <translation>Across %1 m, along %2 m</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>Latitude %1°, longitude %2°</source>
        <translation>Latitude %1°, longitude %2°</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Some datasets are not saved yet. Save them now and restart?</source>
        <translation>Some datasets are not saved yet. Save them now and restart?</translation>
    </message>
    <message>
        <source>Save Dataset</source>
        <translation>Save Dataset</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Colormap</source>
        <translation>Colormap</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Load Dataset</source>
        <translation>Load Dataset</translation>
    </message>
    <message>
        <source>Save 3D View as Image File</source>
        <translation>Save 3D View as Image File</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>Print 3D View</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Record Dataset</source>
        <translation>Record Dataset</translation>
    </message>
    <message>
        <source>Live Sound</source>
        <translation>Live Sound</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Show Position Data in Browser</source>
        <translation>Show Position Data in Browser</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>Depth Scale</translation>
    </message>
    <message>
        <source>Choose a file to open</source>
        <translation>Choose a file to open</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>Bramelin Data (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;All Files (*)</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Exit Application</translation>
    </message>
    <message>
        <source>You still have unsaved datasets.
Do you really want to quit?</source>
        <translation>You still have unsaved datasets.
Do you really want to quit?</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>Simplified 2D View</translation>
    </message>
    <message>
        <source>About Bramelin3D</source>
        <translation>About Bramelin3D</translation>
    </message>
    <message>
        <source>You have to restart the application for the changes to take effect.</source>
        <translation>You have to restart the application for the changes to take effect.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save your datasets first, then restart the program.</source>
        <translation>Save your datasets first, then restart the program.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>Restart now?</translation>
    </message>
    <message>
        <source>Open a dataset file (Ctrl+O).</source>
        <translation>Open a dataset file (Ctrl+O).</translation>
    </message>
    <message>
        <source>Walk a field with the probe and record it (Ctrl+R).</source>
        <translation>Walk a field with the probe and record it (Ctrl+R).</translation>
    </message>
    <message>
        <source>Print a page with the 3D view and the colour scale (Ctrl+P).</source>
        <translation>Print a page with the 3D view and the colour scale (Ctrl+P).</translation>
    </message>
    <message>
        <source>Save the 3D view as a PNG picture (Ctrl+I).</source>
        <translation>Save the 3D view as a PNG picture (Ctrl+I).</translation>
    </message>
    <message>
        <source>Switch the tone that follows the signal while recording on or off.</source>
        <translation>Switch the tone that follows the signal while recording on or off.</translation>
    </message>
    <message>
        <source>Search for the GPS receiver; recordings then keep their positions. Press again to stop.</source>
        <translation>Search for the GPS receiver; recordings then keep their positions. Press again to stop.</translation>
    </message>
    <message>
        <source>Show the GPS positions of the shown dataset on a map (only for datasets with positions).</source>
        <translation>Show the GPS positions of the shown dataset on a map (only for datasets with positions).</translation>
    </message>
    <message>
        <source>Colours, shading, filter and devices (Ctrl+Shift+O).</source>
        <translation>Colours, shading, filter and devices (Ctrl+Shift+O).</translation>
    </message>
    <message>
        <source>Open the shown dataset with a depth ruler and the soil types.</source>
        <translation>Open the shown dataset with a depth ruler and the soil types.</translation>
    </message>
    <message>
        <source>Colormap: %1</source>
        <translation>Colormap: %1</translation>
    </message>
    <message>
        <source>The GPS receiver could not be opened.

Device: %1
Reason: %2

Choose the GPS device under %3.</source>
        <translation>The GPS receiver could not be opened.

Device: %1
Reason: %2

Choose the GPS device under %3.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Bramelin3D %1

Records walks with the ground-scanning probe and shows them as a 3D landscape, a 2D anomaly map and a depth scale.

Built with Qt %2.</source>
        <translation>Bramelin3D %1

Records walks with the ground-scanning probe and shows them as a 3D landscape, a 2D anomaly map and a depth scale.

Built with Qt %2.</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomalies</translation>
    </message>
    <message>
        <source>Process…</source>
        <translation>Process…</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Row Quality</source>
        <translation>Row Quality</translation>
    </message>
</context>
<context>
    <name>GeoTiffExport</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>the dataset is not georeferenced: %1</source>
        <translation>the dataset is not georeferenced: %1</translation>
    </message>
    <message>
        <source>the dataset has no values.</source>
        <translation>the dataset has no values.</translation>
    </message>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL has no %1 writer.</translation>
    </message>
</context>
<context>
    <name>Georeference</name>
    <message>
        <source>The dataset has no GPS positions.</source>
        <translation>The dataset has no GPS positions.</translation>
    </message>
    <message>
        <source>The dataset has fewer than two GPS positions with a fix.</source>
        <translation>The dataset has fewer than two GPS positions with a fix.</translation>
    </message>
    <message>
        <source>The GPS positions of the dataset all lie at one place of the walk.</source>
        <translation>The GPS positions of the dataset all lie at one place of the walk.</translation>
    </message>
    <message>
        <source>The GPS positions do not match the size of the field (they span %1 times its size).</source>
        <translation>The GPS positions do not match the size of the field (they span %1 times its size).</translation>
    </message>
    <message>
        <source>Only one row has GPS positions, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>Only one row has GPS positions, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</translation>
    </message>
    <message>
        <source>The GPS positions lie on one line, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>The GPS positions lie on one line, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</translation>
    </message>
    <message>
        <source>The GPS positions do not show clearly on which side of the first row the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>The GPS positions do not show clearly on which side of the first row the field lies: it is taken from the walking direction as its picture shows it.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions; %2 left out as far off the others.</source>
        <translation>Place on Earth from %1 GPS positions; %2 left out as far off the others.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions.</source>
        <translation>Place on Earth from %1 GPS positions.</translation>
    </message>
    <message>
        <source>How closely cannot be told: that needs at least three positions that do not lie on one line.</source>
        <translation>How closely cannot be told: that needs at least three positions that do not lie on one line.</translation>
    </message>
    <message>
        <source>They fit the field to about %1 m.</source>
        <translation>They fit the field to about %1 m.</translation>
    </message>
    <message>
        <source>They show on which side of the first row the field lies.</source>
        <translation>They show on which side of the first row the field lies.</translation>
    </message>
    <message>
        <source>UTM zone %1%2 (EPSG:%3).</source>
        <translation>UTM zone %1%2 (EPSG:%3).</translation>
    </message>
    <message>
        <source>The field's placement is not usable.</source>
        <translation>The field's placement is not usable.</translation>
    </message>
    <message>
        <source>Placed by hand, not by GPS.</source>
        <translation>Placed by hand, not by GPS.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>GuidanceWindow</name>
    <message>
        <source>N</source>
        <extracomment>North on the compass: one letter or a short word.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Guide Me to Anomaly %1</source>
        <translation>Guide Me to Anomaly %1</translation>
    </message>
    <message>
        <source>Anomaly %1</source>
        <translation>Anomaly %1</translation>
    </message>
    <message>
        <source>Anomaly %1 (%2)</source>
        <translation>Anomaly %1 (%2)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Waiting for a position from the GPS receiver…</source>
        <translation>Waiting for a position from the GPS receiver…</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>north</source>
        <translation>north</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>north-east</translation>
    </message>
    <message>
        <source>east</source>
        <translation>east</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>south-east</translation>
    </message>
    <message>
        <source>south</source>
        <translation>south</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>south-west</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>north-west</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>You are there, as far as the GPS can tell.</source>
        <translation>You are there, as far as the GPS can tell.</translation>
    </message>
    <message>
        <source>No new GPS position for %1 s. Is the GPS receiver still connected and under open sky?</source>
        <translation>No new GPS position for %1 s. Is the GPS receiver still connected and under open sky?</translation>
    </message>
    <message>
        <source>Last GPS position: %1 s ago</source>
        <translation>Last GPS position: %1 s ago</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Bramelin3D Help</source>
        <translation>Bramelin3D Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Show the page shown before.</source>
        <translation>Show the page shown before.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Show the next page again.</source>
        <translation>Show the next page again.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Choose a file to save</source>
        <translation>Choose a file to save</translation>
    </message>
    <message>
        <source>No Dataset selected</source>
        <translation>No Dataset selected</translation>
    </message>
    <message>
        <source>All Sensors</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Unsaved Datasets</source>
        <translation>Unsaved Datasets</translation>
    </message>
    <message>
        <source>There seem to be unsaved datasets recorded during a previous session. Do you want to reload them?</source>
        <translation>There seem to be unsaved datasets recorded during a previous session. Do you want to reload them?</translation>
    </message>
    <message>
        <source>PNG-Images (*.png)</source>
        <translation>PNG-Images (*.png)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>The image could not be written to %1.</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>Print 3D View</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open already.</source>
        <translation>&quot;%1&quot; is open already.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; to %2</source>
        <translation>Saved &quot;%1&quot; to %2</translation>
    </message>
    <message>
        <source>Saved the 3D view to %1</source>
        <translation>Saved the 3D view to %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Printed &quot;%1&quot; to %2</source>
        <translation>Printed &quot;%1&quot; to %2</translation>
    </message>
    <message>
        <source>Recorded on %1 at %2</source>
        <translation>Recorded on %1 at %2</translation>
    </message>
    <message>
        <source>Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: %5</source>
        <translation>Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: %5</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Printed on %1</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>Value (receiver units)</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Preview - %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will open when the recording window is closed.</source>
        <translation>&quot;%1&quot; will open when the recording window is closed.</translation>
    </message>
    <message>
        <source>Select a dataset to process first.</source>
        <translation>Select a dataset to process first.</translation>
    </message>
    <message>
        <source>Select a dataset for the report first.</source>
        <translation>Select a dataset for the report first.</translation>
    </message>
    <message>
        <source>Saved the profile to %1</source>
        <translation>Saved the profile to %1</translation>
    </message>
    <message>
        <source>Print Profile</source>
        <translation>Print Profile</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map tiles are unavailable (no connection to %1). The walk and the anomalies are shown on a plain background.</source>
        <translation>Map tiles are unavailable (no connection to %1). The walk and the anomalies are shown on a plain background.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End of row %1</source>
        <translation>End of row %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>The map cannot be shown.</source>
        <translation>The map cannot be shown.</translation>
    </message>
    <message>
        <source>Its script %1 is missing. Install the program again, or install the Debian package libjs-leaflet.</source>
        <translation>Its script %1 is missing. Install the program again, or install the Debian package libjs-leaflet.</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>The map could not be loaded.</source>
        <translation>The map could not be loaded.</translation>
    </message>
    <message>
        <source>The map service %1 cannot be reached. The map needs a connection to the internet.</source>
        <translation>The map service %1 cannot be reached. The map needs a connection to the internet.</translation>
    </message>
    <message>
        <source>The recorded positions (degrees):</source>
        <translation>The recorded positions (degrees):</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>GPS Positions on the Map</source>
        <translation>GPS Positions on the Map</translation>
    </message>
</context>
<context>
    <name>NameWidget</name>
    <message>
        <source>Please enter a name for the dataset.</source>
        <translation>Please enter a name for the dataset.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dataset Name</source>
        <translation>Dataset Name</translation>
    </message>
</context>
<context>
    <name>NavigationWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Reset View</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <source>TERRAIN</source>
        <translation>TERRAIN</translation>
    </message>
    <message>
        <source>Min and Max:</source>
        <translation>Min and Max:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>GRID</translation>
    </message>
    <message>
        <source>Transluency:</source>
        <translation>Translucency:</translation>
    </message>
    <message>
        <source>Occlude:</source>
        <translation>Occlude:</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Background Color: </source>
        <translation>Background Color: </translation>
    </message>
    <message>
        <source>Colormap: </source>
        <translation>Colormap: </translation>
    </message>
    <message>
        <source>Black Body Radiation</source>
        <translation>Black Body Radiation</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Use Shading?</source>
        <translation>Use Shading?</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Wireframe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Filter discontinuity of magnetic field?</source>
        <translation>Filter discontinuity of magnetic field?</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Offer the demo receiver (no hardware needed)</source>
        <translation>Offer the demo receiver (no hardware needed)</translation>
    </message>
    <message>
        <source>e.g. /dev/ttyUSB0 (empty: serial port number)</source>
        <translation>e.g. /dev/ttyUSB0 (empty: serial port number)</translation>
    </message>
    <message>
        <source>GPS device: </source>
        <translation>GPS device: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose the background colour of the 3D view.</source>
        <translation>Choose the background colour of the 3D view.</translation>
    </message>
    <message>
        <source>The colours of the values in the 3D view and the previews.</source>
        <translation>The colours of the values in the 3D view and the previews.</translation>
    </message>
    <message>
        <source>Light the landscape from the viewer, so slopes show.</source>
        <translation>Light the landscape from the viewer, so slopes show.</translation>
    </message>
    <message>
        <source>Draw the landscape as a net of lines instead of a surface.</source>
        <translation>Draw the landscape as a net of lines instead of a surface.</translation>
    </message>
    <message>
        <source>Remove the even slope between the field&apos;s corners, so that anomalies stand out.</source>
        <translation>Remove the even slope between the field&apos;s corners, so that anomalies stand out.</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>The serial port of the GPS receiver, chosen from the ports present or typed in.</source>
        <translation>The serial port of the GPS receiver, chosen from the ports present or typed in.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>List the serial ports again, after plugging a receiver in.</source>
        <translation>List the serial ports again, after plugging a receiver in.</translation>
    </message>
    <message>
        <source>GPS source: </source>
        <translation>GPS source: </translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>gpsd on this computer</translation>
    </message>
    <message>
        <source>Where positions come from: the receiver&apos;s serial port, or gpsd when it owns the receiver on this computer.</source>
        <translation>Where positions come from: the receiver&apos;s serial port, or gpsd when it owns the receiver on this computer.</translation>
    </message>
</context>
<context>
    <name>PainterWidget</name>
    <message>
        <source>Connection Lost!</source>
        <translation>Connection Lost!</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>Receiver lost, reconnecting…</translation>
    </message>
</context>
<context>
    <name>ProcessDialog</name>
    <message>
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Steps, applied from top to bottom</source>
        <translation>Steps, applied from top to bottom</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Remove spikes</source>
        <translation>Remove spikes</translation>
    </message>
    <message>
        <source>Level rows (destripe)</source>
        <translation>Level rows (destripe)</translation>
    </message>
    <message>
        <source>Clip extremes</source>
        <translation>Clip extremes</translation>
    </message>
    <message>
        <source>Remove trend</source>
        <translation>Remove trend</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpolate</translation>
    </message>
    <message>
        <source>A value that stands out from its neighbours along the row by far more than the noise is replaced by the median around it.</source>
        <translation>A value that stands out from its neighbours along the row by far more than the noise is replaced by the median around it.</translation>
    </message>
    <message>
        <source>Threshold (times the noise):</source>
        <translation>Threshold (times the noise):</translation>
    </message>
    <message>
        <source>Every row is brought to the common level by its median, so that rows walked at different levels match.</source>
        <translation>Every row is brought to the common level by its median, so that rows walked at different levels match.</translation>
    </message>
    <message>
        <source>Values beyond the mean plus or minus k standard deviations are set to that bound.</source>
        <translation>Values beyond the mean plus or minus k standard deviations are set to that bound.</translation>
    </message>
    <message>
        <source>k (standard deviations):</source>
        <translation>k (standard deviations):</translation>
    </message>
    <message>
        <source>The plane fitted over the field is taken off; the mean stays.</source>
        <translation>The plane fitted over the field is taken off; the mean stays.</translation>
    </message>
    <message>
        <source>Gaussian low-pass over the field.</source>
        <translation>Gaussian low-pass over the field.</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>A finer grid: more samples along each row and more rows across the field.</source>
        <translation>A finer grid: more samples along each row and more rows across the field.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Along each row:</source>
        <translation>Along each row:</translation>
    </message>
    <message>
        <source>Across the rows:</source>
        <translation>Across the rows:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>No step is switched on.</source>
        <translation>No step is switched on.</translation>
    </message>
    <message>
        <source>%1 rows × %2 samples</source>
        <translation>%1 rows × %2 samples</translation>
    </message>
    <message>
        <source>Spikes replaced: %1</source>
        <translation>Spikes replaced: %1</translation>
    </message>
    <message>
        <source>Values clipped: %1</source>
        <translation>Values clipped: %1</translation>
    </message>
    <message>
        <source>Values that were no number replaced: %1</source>
        <translation>Values that were no number replaced: %1</translation>
    </message>
    <message>
        <source>%1 (processed)</source>
        <translation>%1 (processed)</translation>
    </message>
    <message>
        <source>Align zig-zag rows (destagger)</source>
        <translation>Align zig-zag rows (destagger)</translation>
    </message>
    <message>
        <source>The probe&apos;s reading lags behind the place it is stored for, so in a zig-zag walk the rows walked one way and the other show each object apart. They are shifted half the distance each way. A parallel walk needs no shift.</source>
        <translation>The probe&apos;s reading lags behind the place it is stored for, so in a zig-zag walk the rows walked one way and the other show each object apart. They are shifted half the distance each way. A parallel walk needs no shift.</translation>
    </message>
    <message>
        <source>Estimate from the data</source>
        <translation>Estimate from the data</translation>
    </message>
    <message>
        <source>Shift (samples):</source>
        <translation>Shift (samples):</translation>
    </message>
    <message>
        <source>Destagger: the rows were all walked one way, so nothing was shifted.</source>
        <translation>Destagger: the rows were all walked one way, so nothing was shifted.</translation>
    </message>
    <message>
        <source>Destagger: the rows show nothing to match; nothing was shifted.</source>
        <translation>Destagger: the rows show nothing to match; nothing was shifted.</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm) estimated</source>
        <translation>Destagger: %1 samples (%2 cm) estimated</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm)</source>
        <translation>Destagger: %1 samples (%2 cm)</translation>
    </message>
</context>
<context>
    <name>ProcessingChain</name>
    <message>
        <source>Interpolating would give %1 samples per row; a dataset holds at most %2.</source>
        <translation>Interpolating would give %1 samples per row; a dataset holds at most %2.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 rows; a dataset holds at most %2.</source>
        <translation>Interpolating would give %1 rows; a dataset holds at most %2.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 cells; a dataset holds at most %2.</source>
        <translation>Interpolating would give %1 cells; a dataset holds at most %2.</translation>
    </message>
    <message>
        <source>The dataset holds no values to process (%1 rows of %2 samples for %3 sensors).</source>
        <translation>The dataset holds no values to process (%1 rows of %2 samples for %3 sensors).</translation>
    </message>
</context>
<context>
    <name>ProcessingStep</name>
    <message>
        <source>No processing step given.</source>
        <translation>No processing step given.</translation>
    </message>
    <message>
        <source>Unknown processing step &quot;%1&quot;.</source>
        <translation>Unknown processing step &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs factors along x across the rows, each from 1 to %2, such as 2x1.</source>
        <translation>&quot;%1&quot; needs factors along x across the rows, each from 1 to %2, such as 2x1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no value.</source>
        <translation>&quot;%1&quot; takes no value.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one value.</source>
        <translation>&quot;%1&quot; takes one value.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; must be a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>The value of &quot;%1&quot; must be a number from %2 to %3, not &quot;%4&quot;.</translation>
    </message>
</context>
<context>
    <name>DimensionStepper</name>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Device Info: </source>
        <translation>Device Info: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Power: </translation>
    </message>
</context>
<context>
    <name>MissedRowsDialog</name>
    <message>
        <source>Walk row %1 again</source>
        <translation>Walk row %1 again</translation>
    </message>
    <message>
        <source>Rows may have been missed</source>
        <translation>Rows may have been missed</translation>
    </message>
    <message>
        <source>The link to the probe was lost for %1 s during row %2. Rows finished meanwhile were not recorded, and later rows would be placed in the wrong rows of the field.</source>
        <translation>The link to the probe was lost for %1 s during row %2. Rows finished meanwhile were not recorded, and later rows would be placed in the wrong rows of the field.</translation>
    </message>
    <message>
        <source>Row being walked now (estimated from the time away):</source>
        <translation>Row being walked now (estimated from the time away):</translation>
    </message>
    <message>
        <source>Marked rows keep their place in the field, flat and without measured values, and recording goes on with the next row. Walking again drops what was collected of row %1; go back to its start and walk it in its direction.</source>
        <translation>Marked rows keep their place in the field, flat and without measured values, and recording goes on with the next row. Walking again drops what was collected of row %1; go back to its start and walk it in its direction.</translation>
    </message>
    <message>
        <source>Mark row %1 as unknown</source>
        <translation>Mark row %1 as unknown</translation>
    </message>
    <message>
        <source>Mark rows %1 to %2 as unknown</source>
        <translation>Mark rows %1 to %2 as unknown</translation>
    </message>
</context>
<context>
    <name>RecordingWindow</name>
    <message>
        <source>Record Dataset</source>
        <translation>Record Dataset</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>Change Row</source>
        <translation>Change Row</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>height</source>
        <translation>height</translation>
    </message>
    <message>
        <source>Walking Direction</source>
        <translation>Walking Direction</translation>
    </message>
    <message>
        <source>Show Sensor Values</source>
        <translation>Show Sensor Values</translation>
    </message>
    <message>
        <source>Show Field Preview</source>
        <translation>Show Field Preview</translation>
    </message>
    <message>
        <source>Show Field Frequency</source>
        <translation>Show Field Frequency</translation>
    </message>
    <message>
        <source>Current Row: -</source>
        <translation>Current Row: -</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish connection
Error: </source>
        <translation>Couldn&apos;t establish connection
Error: </translation>
    </message>
    <message>
        <source>Check if the device is reachable. Do you want to try it again?</source>
        <translation>Check if the device is reachable. Do you want to try it again?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Current Row: 1</source>
        <translation>Current Row: 1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>The first row has only %1 samples and was not kept. Please walk it again.</source>
        <translation>The first row has only %1 samples and was not kept. Please walk it again.</translation>
    </message>
    <message>
        <source>Current Row:</source>
        <translation>Current Row:</translation>
    </message>
    <message>
        <source>Dataset</source>
        <translation>Dataset</translation>
    </message>
    <message>
        <source>Abort?</source>
        <translation>Abort?</translation>
    </message>
    <message>
        <source>The current meauserment is still in progress and not saved.
Do you really want to abort?</source>
        <translation>The current measurement is still in progress and not saved.
Do you really want to abort?</translation>
    </message>
    <message>
        <source>The first row was too short to keep; nothing was recorded.</source>
        <translation>The first row was too short to keep; nothing was recorded.</translation>
    </message>
    <message>
        <source>End the row just walked.</source>
        <translation>End the row just walked.</translation>
    </message>
    <message>
        <source>Pause first, then change the row.</source>
        <translation>Pause first, then change the row.</translation>
    </message>
    <message>
        <source>Row %1 has only %2 samples and was stretched to %3.</source>
        <translation>Row %1 has only %2 samples and was stretched to %3.</translation>
    </message>
    <message>
        <source>The walk so far could not be kept in %1: %2</source>
        <translation>The walk so far could not be kept in %1: %2</translation>
    </message>
    <message>
        <source>Nothing was recorded: the receiver sent no valid values during this walk (%1 frames lost or damaged).</source>
        <translation>Nothing was recorded: the receiver sent no valid values during this walk (%1 frames lost or damaged).</translation>
    </message>
    <message>
        <source>Nothing was recorded: the probe did not measure during this walk.</source>
        <translation>Nothing was recorded: the probe did not measure during this walk.</translation>
    </message>
    <message>
        <source>Nothing was recorded: no values were collected. Press Detect to collect values while walking.</source>
        <translation>Nothing was recorded: no values were collected. Press Detect to collect values while walking.</translation>
    </message>
    <message>
        <source>No GPS position at this point: the receiver gave none in the last second.</source>
        <translation>No GPS position at this point: the receiver gave none in the last second.</translation>
    </message>
    <message>
        <source>The link is lost; end the row once it is back.</source>
        <translation>The link is lost; end the row once it is back.</translation>
    </message>
    <message>
        <source>Row %1 is marked unknown.</source>
        <translation>Row %1 is marked unknown.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are marked unknown.</source>
        <translation>Rows %1 to %2 are marked unknown.</translation>
    </message>
    <message>
        <source>Recording goes on with row %1 when the probe starts it.</source>
        <translation>Recording goes on with row %1 when the probe starts it.</translation>
    </message>
    <message>
        <source>Walk row %1 from its start and press Resume there.</source>
        <translation>Walk row %1 from its start and press Resume there.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1 and walk it again.</source>
        <translation>Go back to the start of row %1 and walk it again.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1, press Resume there and walk it again.</source>
        <translation>Go back to the start of row %1, press Resume there and walk it again.</translation>
    </message>
    <message>
        <source>Walk last row again</source>
        <translation>Walk last row again</translation>
    </message>
    <message>
        <source>its level departs from the rows beside it</source>
        <translation>its level departs from the rows beside it</translation>
    </message>
    <message>
        <source>it is much noisier than the walk</source>
        <translation>it is much noisier than the walk</translation>
    </message>
    <message>
        <source>it has spikes</source>
        <translation>it has spikes</translation>
    </message>
    <message>
        <source>it was walked short and stretched</source>
        <translation>it was walked short and stretched</translation>
    </message>
    <message>
        <source>many frames were lost while it was walked</source>
        <translation>many frames were lost while it was walked</translation>
    </message>
    <message>
        <source>Row %1 stands out: %2.</source>
        <translation>Row %1 stands out: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start and walk it again.</source>
        <translation>Row %1 was dropped. Go back to its start and walk it again.</translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start, press Resume there and walk it again.</source>
        <translation>Row %1 was dropped. Go back to its start, press Resume there and walk it again.</translation>
    </message>
</context>
<context>
    <name>SerialConnection</name>
    <message>
        <source>Could not open a device.
Make sure there is a receiver plugged in.</source>
        <translation>Could not open a device.
Make sure there is a receiver plugged in.</translation>
    </message>
    <message>
        <source>Could not open device %1. Error:</source>
        <translation>Could not open device %1. Error:</translation>
    </message>
    <message>
        <source>Could not set baud rate!</source>
        <translation>Could not set baud rate!</translation>
    </message>
    <message>
        <source>Could not set characteristics!</source>
        <translation>Could not set characteristics!</translation>
    </message>
    <message>
        <source>Could not send serial request!</source>
        <translation>Could not send serial request!</translation>
    </message>
    <message>
        <source>Could not retrieve serial!</source>
        <translation>Could not retrieve serial!</translation>
    </message>
    <message>
        <source>Could not connect to sender!</source>
        <translation>Could not connect to sender!</translation>
    </message>
</context>
<context>
    <name>Simplified2DView</name>
    <message>
        <source>Simplified 2D View - %1</source>
        <translation>Simplified 2D View - %1</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>Simplified 2D View</translation>
    </message>
    <message>
        <source>Beyond the usual range (receiver units)</source>
        <translation>Beyond the usual range (receiver units)</translation>
    </message>
    <message>
        <source>No anomalies found</source>
        <translation>No anomalies found</translation>
    </message>
</context>
<context>
    <name>SoilButtonWidget</name>
    <message>
        <source>Soil Type: </source>
        <translation>Soil Type: </translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Concrete</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>not connected</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>connecting...</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>connection to the probe lost</source>
        <translation>connection to the probe lost</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>Receiver lost, reconnecting…</translation>
    </message>
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating Landscape</source>
        <translation>Creating Landscape</translation>
    </message>
    <message>
        <source>An internal error occured. Couldn&apos;t create Data from source.
</source>
        <translation>An internal error occurred. Couldn&apos;t create data from the source.
</translation>
    </message>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>Creating 3D Landscape</translation>
    </message>
</context>
<context>
    <name>WalkingDirectionWidget</name>
    <message>
        <source>Zig-zag: every second row is walked back.</source>
        <translation>Zig-zag: every second row is walked back.</translation>
    </message>
    <message>
        <source>Parallel: every row is walked the same way.</source>
        <translation>Parallel: every row is walked the same way.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Add the 3D view as it is on screen</source>
        <translation>Add the 3D view as it is on screen</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Preparing the report…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Saved the report to %1</translation>
    </message>
    <message>
        <source>Survey Report</source>
        <translation>Survey Report</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Writing %1…</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Across, m</source>
        <translation>Across, m</translation>
    </message>
    <message>
        <source>Along, m</source>
        <translation>Along, m</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomalies</translation>
    </message>
    <message>
        <source>Anomalies (continued)</source>
        <translation>Anomalies (continued)</translation>
    </message>
    <message>
        <source>Circles: the anomalies, numbered strongest first, as large as the area where they keep half their strength. Colours span the 2nd to the 98th percentile of the values.</source>
        <translation>Circles: the anomalies, numbered strongest first, as large as the area where they keep half their strength. Colours span the 2nd to the 98th percentile of the values.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Easting, m</source>
        <translation>Easting, m</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Made with Bramelin3D on %1</source>
        <translation>Made with Bramelin3D on %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>No anomaly stands out from the noise.</source>
        <translation>No anomaly stands out from the noise.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>North up. UTM zone %1%2 on WGS 84 (EPSG:%3), easting and northing in metres at the bottom and left; latitude and longitude in degrees at the top and right.</source>
        <translation>North up. UTM zone %1%2 on WGS 84 (EPSG:%3), easting and northing in metres at the bottom and left; latitude and longitude in degrees at the top and right.</translation>
    </message>
    <message>
        <source>Northing, m</source>
        <translation>Northing, m</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Radius, m</source>
        <translation>Radius, m</translation>
    </message>
    <message>
        <source>Strength, %1</source>
        <translation>Strength, %1</translation>
    </message>
    <message>
        <source>Strongest first. Strength: how far the values lie above (+) or below (−) the ground&apos;s level, in %1. Latitude and longitude on WGS 84; easting and northing in the plan&apos;s UTM zone; across and along: metres in the field from the edge of the first grid row and its start; radius: where the anomaly keeps half its strength.</source>
        <translation>Strongest first. Strength: how far the values lie above (+) or below (−) the ground&apos;s level, in %1. Latitude and longitude on WGS 84; easting and northing in the plan&apos;s UTM zone; across and along: metres in the field from the edge of the first grid row and its start; radius: where the anomaly keeps half its strength.</translation>
    </message>
    <message>
        <source>Survey report</source>
        <translation>Survey report</translation>
    </message>
    <message>
        <source>The 3D view as it was on screen.</source>
        <translation>The 3D view as it was on screen.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Without GPS positions the plan is drawn in field metres: across the rows to the right, along them upwards. It is not turned to north.</source>
        <translation>Without GPS positions the plan is drawn in field metres: across the rows to the right, along them upwards. It is not turned to north.</translation>
    </message>
    <message>
        <source>across, m</source>
        <translation>across, m</translation>
    </message>
    <message>
        <source>along, m</source>
        <translation>along, m</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>the PDF writer could not start</translation>
    </message>
    <message>
        <source>the PDF writer could not start a new page</source>
        <translation>the PDF writer could not start a new page</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>the PDF writer failed</translation>
    </message>
</context>
<context>
    <name>ReportSource</name>
    <message>
        <source>%1 (root mean square of the fit)</source>
        <translation>%1 (root mean square of the fit)</translation>
    </message>
    <message>
        <source>%1 across the rows, %2 along them</source>
        <translation>%1 across the rows, %2 along them</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 rows of %2 samples</source>
        <translation>%1 rows of %2 samples</translation>
    </message>
    <message>
        <source>%1, starting at %2</source>
        <translation>%1, starting at %2</translation>
    </message>
    <message>
        <source>%1; sensors: %2</source>
        <translation>%1; sensors: %2</translation>
    </message>
    <message>
        <source>%1° %2, %3° %4 (centre); UTM zone %5%6</source>
        <translation>%1° %2, %3° %4 (centre); UTM zone %5%6</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Georeference</source>
        <translation>Georeference</translation>
    </message>
    <message>
        <source>Mean of the sensors (receiver units)</source>
        <translation>Mean of the sensors (receiver units)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Place on Earth</source>
        <translation>Place on Earth</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Side of the rows</source>
        <translation>Side of the rows</translation>
    </message>
    <message>
        <source>The GPS positions span %1 % of the field size entered; the plan follows the positions.</source>
        <translation>The GPS positions span %1 % of the field size entered; the plan follows the positions.</translation>
    </message>
    <message>
        <source>The walk has no GPS positions; the plan is drawn in field metres.</source>
        <translation>The walk has no GPS positions; the plan is drawn in field metres.</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>Value (receiver units)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Walked</source>
        <translation>Walked</translation>
    </message>
    <message>
        <source>Walking pattern</source>
        <translation>Walking pattern</translation>
    </message>
    <message>
        <source>fitted to the GPS positions taken during the walk: %1 of %2 used, %3 left out as gross errors</source>
        <translation>fitted to the GPS positions taken during the walk: %1 of %2 used, %3 left out as gross errors</translation>
    </message>
    <message>
        <source>no processing steps are recorded with the dataset</source>
        <translation>no processing steps are recorded with the dataset</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>not known: no usable GPS positions</source>
        <translation>not known: no usable GPS positions</translation>
    </message>
    <message>
        <source>not known: the positions are too few or all on one line</source>
        <translation>not known: the positions are too few or all on one line</translation>
    </message>
    <message>
        <source>parallel, starting at %1</source>
        <translation>parallel, starting at %1</translation>
    </message>
    <message>
        <source>receiver units</source>
        <translation>receiver units</translation>
    </message>
    <message>
        <source>shown by the GPS positions</source>
        <translation>shown by the GPS positions</translation>
    </message>
    <message>
        <source>taken from the walking direction: the positions leave it open</source>
        <translation>taken from the walking direction: the positions leave it open</translation>
    </message>
    <message>
        <source>the bottom left corner</source>
        <translation>the bottom left corner</translation>
    </message>
    <message>
        <source>the bottom right corner</source>
        <translation>the bottom right corner</translation>
    </message>
    <message>
        <source>the top left corner</source>
        <translation>the top left corner</translation>
    </message>
    <message>
        <source>the top right corner</source>
        <translation>the top right corner</translation>
    </message>
    <message>
        <source>type 1 (rows 0.9 m apart)</source>
        <translation>type 1 (rows 0.9 m apart)</translation>
    </message>
    <message>
        <source>type 2 (rows 1.8 m apart)</source>
        <translation>type 2 (rows 1.8 m apart)</translation>
    </message>
    <message>
        <source>zig-zag, starting at %1</source>
        <translation>zig-zag, starting at %1</translation>
    </message>
</context>
<context>
    <name>SitePlacement</name>
    <message>
        <source>unknown placement "%1"</source>
        <translation>unknown placement "%1"</translation>
    </message>
    <message>
        <source>a placement beside another member does not name it</source>
        <translation>a placement beside another member does not name it</translation>
    </message>
    <message>
        <source>unknown side "%1"</source>
        <translation>unknown side "%1"</translation>
    </message>
    <message>
        <source>a corner placement needs latitude, longitude and heading</source>
        <translation>a corner placement needs latitude, longitude and heading</translation>
    </message>
    <message>
        <source>not placed</source>
        <translation>not placed</translation>
    </message>
    <message>
        <source>GPS (±%1 m)</source>
        <translation>GPS (±%1 m)</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>by hand: east of %1</source>
        <translation>by hand: east of %1</translation>
    </message>
    <message>
        <source>by hand: north of %1</source>
        <translation>by hand: north of %1</translation>
    </message>
    <message>
        <source>by hand: west of %1</source>
        <translation>by hand: west of %1</translation>
    </message>
    <message>
        <source>by hand: south of %1</source>
        <translation>by hand: south of %1</translation>
    </message>
    <message>
        <source>by hand: corner %1, %2, heading %3°</source>
        <translation>by hand: corner %1, %2, heading %3°</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Could not open the site %1: %2</source>
        <translation>Could not open the site %1: %2</translation>
    </message>
    <message>
        <source>the file is too large for a site file.</source>
        <translation>the file is too large for a site file.</translation>
    </message>
    <message>
        <source>it is not a site file (%1).</source>
        <translation>it is not a site file (%1).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>no JSON object</translation>
    </message>
    <message>
        <source>it is not a site file (no format version).</source>
        <translation>it is not a site file (no format version).</translation>
    </message>
    <message>
        <source>it is written in format %1; this version reads format %2.</source>
        <translation>it is written in format %1; this version reads format %2.</translation>
    </message>
    <message>
        <source>it has more than %1 members.</source>
        <translation>it has more than %1 members.</translation>
    </message>
    <message>
        <source>the cell size is not a length.</source>
        <translation>the cell size is not a length.</translation>
    </message>
    <message>
        <source>member %1 has no path.</source>
        <translation>member %1 has no path.</translation>
    </message>
    <message>
        <source>%1 is a member twice.</source>
        <translation>%1 is a member twice.</translation>
    </message>
    <message>
        <source>member %1: %2.</source>
        <translation>member %1: %2.</translation>
    </message>
    <message>
        <source>Could not save the site %1: %2</source>
        <translation>Could not save the site %1: %2</translation>
    </message>
    <message>
        <source>A site holds at most %1 members.</source>
        <translation>A site holds at most %1 members.</translation>
    </message>
    <message>
        <source>%1 is already a member of the site.</source>
        <translation>%1 is already a member of the site.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 has no values.</source>
        <translation>%1 has no values.</translation>
    </message>
    <message>
        <source>%1 is not placed.</source>
        <translation>%1 is not placed.</translation>
    </message>
    <message>
        <source>%1 cannot be placed by GPS: %2</source>
        <translation>%1 cannot be placed by GPS: %2</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not a member.</source>
        <translation>%1 is placed beside %2, which is not a member.</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not placed.</source>
        <translation>%1 is placed beside %2, which is not placed.</translation>
    </message>
    <message>
        <source>%1: the corner placement is not usable.</source>
        <translation>%1: the corner placement is not usable.</translation>
    </message>
</context>
<context>
    <name>SiteMosaic</name>
    <message>
        <source>No member of the site is placed.</source>
        <translation>No member of the site is placed.</translation>
    </message>
    <message>
        <source>The members of the site lie more than %1 km apart.</source>
        <translation>The members of the site lie more than %1 km apart.</translation>
    </message>
    <message>
        <source>The mosaic would have %1 × %2 cells, more than it can hold: choose cells of at least %3 m.</source>
        <translation>The mosaic would have %1 × %2 cells, more than it can hold: choose cells of at least %3 m.</translation>
    </message>
    <message>
        <source>%1 has no area on the ground.</source>
        <translation>%1 has no area on the ground.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>SitePanel</name>
    <message>
        <source>Sites (*.b3dsite)</source>
        <translation>Sites (*.b3dsite)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Offset added to the member's values to match the others</source>
        <translation>Offset added to the member's values to match the others</translation>
    </message>
    <message>
        <source>Level automatically</source>
        <translation>Level automatically</translation>
    </message>
    <message>
        <source>Solve each member's level offset from where members overlap or touch; off keeps the offsets as they are</source>
        <translation>Solve each member's level offset from where members overlap or touch; off keeps the offsets as they are</translation>
    </message>
    <message>
        <source>Hold Level</source>
        <translation>Hold Level</translation>
    </message>
    <message>
        <source>Keep the chosen member at its level; the others are matched to it</source>
        <translation>Keep the chosen member at its level; the others are matched to it</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>On Top</translation>
    </message>
    <message>
        <source>Where the chosen member overlaps others, show its values</source>
        <translation>Where the chosen member overlaps others, show its values</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Take the chosen member out of the site; its file stays</source>
        <translation>Take the chosen member out of the site; its file stays</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>New Site…</source>
        <translation>New Site…</translation>
    </message>
    <message>
        <source>Open Site…</source>
        <translation>Open Site…</translation>
    </message>
    <message>
        <source>Add to Site…</source>
        <translation>Add to Site…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>New Site</source>
        <translation>New Site</translation>
    </message>
    <message>
        <source>Open Site</source>
        <translation>Open Site</translation>
    </message>
    <message>
        <source>Add to Site</source>
        <translation>Add to Site</translation>
    </message>
    <message>
        <source>Datasets (*.b3d)</source>
        <translation>Datasets (*.b3d)</translation>
    </message>
    <message>
        <source>Mosaic as GeoTIFF (*.tif *.tiff)</source>
        <translation>Mosaic as GeoTIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Site</source>
        <translation>Export Site</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 could not be written.

%2</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>No site is open.</translation>
    </message>
    <message>
        <source>%1 rows × %2, %3 × %4 m</source>
        <translation>%1 rows × %2, %3 × %4 m</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (held)</translation>
    </message>
    <message>
        <source>%1 (on top)</source>
        <translation>%1 (on top)</translation>
    </message>
    <message>
        <source>%1 members · mosaic %2 × %3 cells of %4 m, UTM zone %5 · %6 anomalies</source>
        <translation>%1 members · mosaic %2 × %3 cells of %4 m, UTM zone %5 · %6 anomalies</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 members</translation>
    </message>
</context>
<context>
    <name>SiteMapWidget</name>
    <message>
        <source>%1 m east, %2 m north</source>
        <translation>%1 m east, %2 m north</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>not surveyed</source>
        <translation>not surveyed</translation>
    </message>
    <message>
        <source>%1 · %2 · %3, %4</source>
        <translation>%1 · %2 · %3, %4</translation>
    </message>
    <message>
        <source>No member of the site is placed.</source>
        <translation>No member of the site is placed.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>receiver units</source>
        <translation>receiver units</translation>
    </message>
</context>
<context>
    <name>QualityPanel</name>
    <message>
        <source>Bars: noise of each row. Line: its level against the rows walked the same way beside it. Rows that stand out in orange.</source>
        <translation>Bars: noise of each row. Line: its level against the rows walked the same way beside it. Rows that stand out in orange.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Why it stands out</source>
        <translation>Why it stands out</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>noise</translation>
    </message>
    <message>
        <source>spikes: %1</source>
        <translation>spikes: %1</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>stretched</translation>
    </message>
    <message>
        <source>frames lost</source>
        <translation>frames lost</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Measuring the rows…</source>
        <translation>Measuring the rows…</translation>
    </message>
    <message>
        <source>No dataset shown.</source>
        <translation>No dataset shown.</translation>
    </message>
    <message>
        <source>The dataset has no rows.</source>
        <translation>The dataset has no rows.</translation>
    </message>
    <message>
        <source>Noise of a row: %1 (in the dataset&apos;s units). Rows that stand out: %2 of %3.</source>
        <translation>Noise of a row: %1 (in the dataset&apos;s units). Rows that stand out: %2 of %3.</translation>
    </message>
</context>
<context>
    <name>QualityChart</name>
    <message>
        <source>No rows</source>
        <translation>No rows</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rows</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>The line lies outside the field.</source>
        <translation>The line lies outside the field.</translation>
    </message>
    <message>
        <source>metres along the line</source>
        <translation>metres along the line</translation>
    </message>
    <message>
        <source>value (dataset units)</source>
        <translation>value (dataset units)</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>sensor %1</translation>
    </message>
    <message>
        <source>%1 m: %2</source>
        <translation>%1 m: %2</translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profile: %1</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Save Image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Row %1, along its whole length</source>
        <translation>Row %1, along its whole length</translation>
    </message>
    <message>
        <source>(%1 m across, %2 m along)</source>
        <translation>(%1 m across, %2 m along)</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 m long</source>
        <translation>From %1 to %2, %3 m long</translation>
    </message>
</context>
</TS>
