<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnomalyExport</name>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL kann %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>Anomaly %1: strength %2, radius %3 m</source>
        <translation>Anomalie %1: Stärke %2, Radius %3 m</translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson *.json)</source>
        <translation>GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>GPX waypoints for a handheld GPS (*.gpx)</source>
        <translation>GPX-Wegpunkte für ein GPS-Handgerät (*.gpx)</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg)</source>
        <translation>GeoPackage (*.gpkg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Unknown file type &quot;%1&quot;: use .geojson, .kml, .gpx, .gpkg or .csv.</source>
        <translation>Unbekannter Dateityp „%1“: bitte .geojson, .kml, .gpx, .gpkg oder .csv verwenden.</translation>
    </message>
    <message>
        <source>%1 files need places, but the dataset is not georeferenced: %2</source>
        <translation>%1-Dateien brauchen Orte, aber der Datensatz ist nicht georeferenziert: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Quer</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Längs</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>How far the anomaly stands above (+) or below (−) the ground&apos;s level, in the units the probe measures in</source>
        <translation>Wie weit die Anomalie über (+) oder unter (−) dem Niveau des Bodens liegt, in den Einheiten, in denen die Sonde misst</translation>
    </message>
    <message>
        <source>Metres across the rows from the edge of the first row</source>
        <translation>Meter quer zu den Reihen ab dem Rand der ersten Reihe</translation>
    </message>
    <message>
        <source>Metres along the rows from the edge where they begin</source>
        <translation>Meter längs der Reihen ab dem Rand, an dem sie beginnen</translation>
    </message>
    <message>
        <source>Guide me</source>
        <translation>Führe mich hin</translation>
    </message>
    <message>
        <source>Leads you to the chosen anomaly with the GPS receiver</source>
        <translation>Führt Sie mit dem GPS-Empfänger zur gewählten Anomalie</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Writes the anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or the grid (GeoTIFF) for GIS programs and handheld GPS receivers</source>
        <translation>Schreibt die Anomalien (GeoJSON, KML, GPX, GeoPackage, CSV) oder das Raster (GeoTIFF) für GIS-Programme und GPS-Handgeräte</translation>
    </message>
    <message>
        <source>No dataset is shown.</source>
        <translation>Es wird kein Datensatz angezeigt.</translation>
    </message>
    <message>
        <source>Looking for anomalies in “%1”…</source>
        <translation>Suche Anomalien in „%1“…</translation>
    </message>
    <message>
        <source>Anomalies in “%1”: %2.</source>
        <translation>Anomalien in „%1“: %2.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Needs a dataset recorded with GPS positions</source>
        <translation>Braucht einen mit GPS-Positionen aufgezeichneten Datensatz</translation>
    </message>
    <message>
        <source>Grid as GeoTIFF (*.tif *.tiff)</source>
        <translation>Raster als GeoTIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Anomalies</source>
        <translation>Anomalien exportieren</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>Der Dateityp von %1 ist unbekannt. Wählen Sie einen Namen, der auf .geojson, .kml, .gpx, .gpkg, .csv oder .tif endet.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 konnte nicht geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>No. %1: strength %2; %3 across and %4 along the rows</source>
        <translation>Nr. %1: Stärke %2; %3 quer und %4 längs der Reihen</translation>
    </message>
    <message>
        <source>; latitude %1, longitude %2</source>
        <translation>; Breite %1, Länge %2</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Die Datei wäre größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>There is no permission to write to this folder.</source>
        <translation>Es fehlt die Berechtigung, in diesen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Ein Teil des Pfads ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner gleichen Namens steht im Weg.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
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
        <translation>Es gibt keine serielle Schnittstelle Nummer %1.</translation>
    </message>
    <message>
        <source>It is not a serial port (%1).</source>
        <translation>Das ist keine serielle Schnittstelle (%1).</translation>
    </message>
    <message>
        <source>It is not a serial port that can be set up (%1).</source>
        <translation>Die serielle Schnittstelle lässt sich nicht einstellen (%1).</translation>
    </message>
    <message>
        <source>Another program is using the device.</source>
        <translation>Ein anderes Programm verwendet das Gerät.</translation>
    </message>
    <message>
        <source>The device does not exist. Is the receiver plugged in?</source>
        <translation>Das Gerät existiert nicht. Ist der Empfänger eingesteckt?</translation>
    </message>
    <message>
        <source>No permission to read the device (the user needs to be in the group dialout).</source>
        <translation>Keine Berechtigung, das Gerät zu lesen (der Benutzer muss in der Gruppe dialout sein).</translation>
    </message>
    <message>
        <source>gpsd does not answer on port %1 (%2).</source>
        <translation>gpsd antwortet nicht auf Port %1 (%2).</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>gpsd auf diesem Computer</translation>
    </message>
    <message>
        <source>GPS receiver on %1</source>
        <translation>GPS-Empfänger an %1</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 Satellit</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>%1 Satelliten</translation>
    </message>
    <message>
        <source>%1 sends data, but no position yet (no fix, %2).</source>
        <translation>%1 sendet Daten, aber noch keine Position (kein Fix, %2).</translation>
    </message>
    <message>
        <source>%1 sends no NMEA sentences: wrong speed?</source>
        <translation>%1 sendet keine NMEA-Sätze: falsche Baudrate?</translation>
    </message>
    <message>
        <source>%1 sends no positions: is a GPS receiver connected to it?</source>
        <translation>%1 sendet keine Positionen: Ist dort ein GPS-Empfänger angeschlossen?</translation>
    </message>
    <message>
        <source>%1 sends nothing: is it switched on and connected?</source>
        <translation>%1 sendet nichts: Ist er eingeschaltet und angeschlossen?</translation>
    </message>
</context>
<context>
    <name>DataSetController</name>
    <message>
        <source>Error Loading File</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Choose a file to save</source>
        <translation>Datei zum Speichern wählen</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>Bramelin-Daten (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>The dataset &quot;%1&quot; could not be saved to
%2

%3

It is still open and not saved.</source>
        <translation>Der Datensatz „%1“ konnte nicht gespeichert werden in
%2

%3

Er ist weiterhin geöffnet und nicht gespeichert.</translation>
    </message>
    <message>
        <source>Dataset not saved</source>
        <translation>Datensatz nicht gespeichert</translation>
    </message>
    <message>
        <source>Delete the dataset &quot;%1&quot;?

It has not been saved to a file: its measurements will be lost.</source>
        <translation>Den Datensatz „%1“ löschen?

Er wurde nicht in einer Datei gespeichert: seine Messwerte gehen verloren.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The backup of the dataset &quot;%1&quot; could not be written to
%2

%3

The dataset exists only in memory until you save it.</source>
        <translation>Die Sicherung des Datensatzes „%1“ konnte nicht geschrieben werden in
%2

%3

Der Datensatz existiert nur im Arbeitsspeicher, bis Sie ihn speichern.</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file ends after %1 of %2 bytes: it was cut off, perhaps while it was copied or saved.</source>
        <translation>Die Datei endet nach %1 von %2 Bytes: Sie wurde abgeschnitten, vielleicht beim Kopieren oder Speichern.</translation>
    </message>
    <message>
        <source>The file ends after %1 bytes, inside its header: it was cut off, perhaps while it was copied or saved.</source>
        <translation>Die Datei endet nach %1 Bytes, mitten im Dateikopf: Sie wurde abgeschnitten, vielleicht beim Kopieren oder Speichern.</translation>
    </message>
    <message>
        <source>Some GPS positions of this file were left out; its values are complete.</source>
        <translation>Einige GPS-Positionen dieser Datei wurden ausgelassen; ihre Messwerte sind vollständig.</translation>
    </message>
    <message>
        <source>Positions holding a value that is not a number: %1</source>
        <translation>Positionen mit einem Wert, der keine Zahl ist: %1</translation>
    </message>
    <message>
        <source>Positions with a latitude beyond ±90°: %1</source>
        <translation>Positionen mit einer Breite jenseits von ±90°: %1</translation>
    </message>
    <message>
        <source>Positions with a longitude beyond ±180°: %1</source>
        <translation>Positionen mit einer Länge jenseits von ±180°: %1</translation>
    </message>
    <message>
        <source>Positions of values too small to be degrees: %1</source>
        <translation>Positionen aus Werten, die zu klein für Grad sind: %1</translation>
    </message>
    <message>
        <source>A last value without its partner.</source>
        <translation>Ein letzter Wert ohne seinen Partner.</translation>
    </message>
    <message>
        <source>Positions kept: %1 of %2. Those left out count as rows without a GPS fix.</source>
        <translation>Behaltene Positionen: %1 von %2. Die ausgelassenen gelten als Reihen ohne GPS-Fix.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>This is not a dataset file.</source>
        <translation>Dies ist keine Datensatzdatei.</translation>
    </message>
    <message>
        <source>The file is a dataset of version %1, which is newer than this program: it reads versions 1 to %2.</source>
        <translation>Die Datei ist ein Datensatz der Version %1, die neuer ist als dieses Programm: Es liest die Versionen 1 bis %2.</translation>
    </message>
    <message>
        <source>The file is damaged: its name is said to be %1 bytes long, in a file of %2 bytes.</source>
        <translation>Die Datei ist beschädigt: Ihr Name soll %1 Bytes lang sein, in einer Datei von %2 Bytes.</translation>
    </message>
    <message>
        <source>The file is damaged: it announces %1 rows of %2 samples for %3 sensors. A dataset holds at most %4 rows, %5 samples a row, %6 values a sensor and %7 sensors.</source>
        <translation>Die Datei ist beschädigt: Sie kündigt %1 Reihen zu %2 Messpunkten für %3 Sensoren an. Ein Datensatz fasst höchstens %4 Reihen, %5 Messpunkte je Reihe, %6 Werte je Sensor und %7 Sensoren.</translation>
    </message>
    <message>
        <source>The file holds no measurements: %1 rows of %2 samples for %3 sensors.</source>
        <translation>Die Datei enthält keine Messwerte: %1 Reihen zu %2 Messpunkten für %3 Sensoren.</translation>
    </message>
    <message>
        <source>The file is damaged: it gives the field as %1 m × %2 m. Fields of %3 m to %4 m a side are read.</source>
        <translation>Die Datei ist beschädigt: Sie gibt das Feld mit %1 m × %2 m an. Gelesen werden Felder mit %3 m bis %4 m Seitenlänge.</translation>
    </message>
    <message>
        <source>GPS Positions Left Out</source>
        <translation>GPS-Positionen ausgelassen</translation>
    </message>
</context>
<context>
    <name>DataSetItem</name>
    <message>
        <source>Delete the dataset.</source>
        <translation>Datensatz löschen.</translation>
    </message>
    <message>
        <source>Save dataset to file.</source>
        <translation>Datensatz in Datei speichern.</translation>
    </message>
</context>
<context>
    <name>DepthScaleWidgetChina</name>
    <message>
        <source>Depth Scale - %1</source>
        <translation>Tiefenskala - %1</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>Tiefenskala</translation>
    </message>
</context>
<context>
    <name>FieldPosition</name>
    <message>
        <source>Across %1 m, along %2 m</source>
        <translation>Quer %1 m, längs %2 m</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Latitude %1°, longitude %2°</source>
        <translation>Breite %1°, Länge %2°</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Some datasets are not saved yet. Save them now and restart?</source>
        <translation>Einige Datensätze sind noch nicht gespeichert. Jetzt speichern und neu starten?</translation>
    </message>
    <message>
        <source>Save Dataset</source>
        <translation>Datensatz speichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Colormap</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load Dataset</source>
        <translation>Datensatz laden</translation>
    </message>
    <message>
        <source>Save 3D View as Image File</source>
        <translation>3D-Ansicht als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>3D-Ansicht drucken</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Record Dataset</source>
        <translation>Datensatz aufnehmen</translation>
    </message>
    <message>
        <source>Live Sound</source>
        <translation>Live-Ton</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Show Position Data in Browser</source>
        <translation>Positionsdaten im Browser zeigen</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>Tiefenskala</translation>
    </message>
    <message>
        <source>Choose a file to open</source>
        <translation>Datei zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>Bramelin-Daten (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>You still have unsaved datasets.
Do you really want to quit?</source>
        <translation>Es gibt noch ungespeicherte Datensätze.
Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>Vereinfachte 2D-Ansicht</translation>
    </message>
    <message>
        <source>About Bramelin3D</source>
        <translation>Über Bramelin3D</translation>
    </message>
    <message>
        <source>You have to restart the application for the changes to take effect.</source>
        <translation>Die Änderung wird nach einem Neustart des Programms wirksam.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Save your datasets first, then restart the program.</source>
        <translation>Speichern Sie zuerst Ihre Datensätze und starten Sie dann das Programm neu.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Open a dataset file (Ctrl+O).</source>
        <translation>Eine Datensatzdatei öffnen (Strg+O).</translation>
    </message>
    <message>
        <source>Walk a field with the probe and record it (Ctrl+R).</source>
        <translation>Ein Feld mit der Sonde abgehen und aufzeichnen (Strg+R).</translation>
    </message>
    <message>
        <source>Print a page with the 3D view and the colour scale (Ctrl+P).</source>
        <translation>Eine Seite mit der 3D-Ansicht und der Farbskala drucken (Strg+P).</translation>
    </message>
    <message>
        <source>Save the 3D view as a PNG picture (Ctrl+I).</source>
        <translation>Die 3D-Ansicht als PNG-Bild speichern (Strg+I).</translation>
    </message>
    <message>
        <source>Switch the tone that follows the signal while recording on or off.</source>
        <translation>Den Ton, der beim Aufzeichnen dem Signal folgt, ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Search for the GPS receiver; recordings then keep their positions. Press again to stop.</source>
        <translation>Den GPS-Empfänger suchen; Aufzeichnungen speichern dann ihre Positionen. Erneut drücken zum Beenden.</translation>
    </message>
    <message>
        <source>Show the GPS positions of the shown dataset on a map (only for datasets with positions).</source>
        <translation>Die GPS-Positionen des angezeigten Datensatzes auf einer Karte zeigen (nur für Datensätze mit Positionen).</translation>
    </message>
    <message>
        <source>Colours, shading, filter and devices (Ctrl+Shift+O).</source>
        <translation>Farben, Schattierung, Filter und Geräte (Strg+Umschalt+O).</translation>
    </message>
    <message>
        <source>Open the shown dataset with a depth ruler and the soil types.</source>
        <translation>Den angezeigten Datensatz mit Tiefenmaßstab und Bodenarten öffnen.</translation>
    </message>
    <message>
        <source>Colormap: %1</source>
        <translation>Farbskala: %1</translation>
    </message>
    <message>
        <source>The GPS receiver could not be opened.

Device: %1
Reason: %2

Choose the GPS device under %3.</source>
        <translation>Der GPS-Empfänger konnte nicht geöffnet werden.

Gerät: %1
Grund: %2

Wählen Sie das GPS-Gerät unter %3.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Bramelin3D %1

Records walks with the ground-scanning probe and shows them as a 3D landscape, a 2D anomaly map and a depth scale.

Built with Qt %2.</source>
        <translation>Bramelin3D %1

Zeichnet Begehungen mit der Bodensonde auf und zeigt sie als 3D-Landschaft, als 2D-Anomaliekarte und mit Tiefenmaßstab.

Erstellt mit Qt %2.</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomalien</translation>
    </message>
    <message>
        <source>Process…</source>
        <translation>Verarbeiten…</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Bericht…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>Row Quality</source>
        <translation>Reihenqualität</translation>
    </message>
</context>
<context>
    <name>GeoTiffExport</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the dataset is not georeferenced: %1</source>
        <translation>der Datensatz ist nicht georeferenziert: %1</translation>
    </message>
    <message>
        <source>the dataset has no values.</source>
        <translation>der Datensatz hat keine Werte.</translation>
    </message>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL kann %1 nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>Georeference</name>
    <message>
        <source>The dataset has no GPS positions.</source>
        <translation>Der Datensatz hat keine GPS-Positionen.</translation>
    </message>
    <message>
        <source>The dataset has fewer than two GPS positions with a fix.</source>
        <translation>Der Datensatz hat weniger als zwei GPS-Positionen mit Empfang.</translation>
    </message>
    <message>
        <source>The GPS positions of the dataset all lie at one place of the walk.</source>
        <translation>Die GPS-Positionen des Datensatzes liegen alle an einer Stelle des Gangs.</translation>
    </message>
    <message>
        <source>The GPS positions do not match the size of the field (they span %1 times its size).</source>
        <translation>Die GPS-Positionen passen nicht zur Größe des Feldes (sie umfassen das %1-Fache seiner Größe).</translation>
    </message>
    <message>
        <source>Only one row has GPS positions, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>Nur eine Reihe hat GPS-Positionen, und sie kann nicht zeigen, auf welcher Seite von ihr das Feld liegt: Die Seite wird der Laufrichtung entnommen, wie ihr Bild sie zeigt.</translation>
    </message>
    <message>
        <source>The GPS positions lie on one line, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>Die GPS-Positionen liegen auf einer Linie, die nicht zeigen kann, auf welcher Seite von ihr das Feld liegt: Die Seite wird der Laufrichtung entnommen, wie ihr Bild sie zeigt.</translation>
    </message>
    <message>
        <source>The GPS positions do not show clearly on which side of the first row the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>Die GPS-Positionen zeigen nicht eindeutig, auf welcher Seite der ersten Reihe das Feld liegt: Die Seite wird der Laufrichtung entnommen, wie ihr Bild sie zeigt.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions; %2 left out as far off the others.</source>
        <translation>Lage auf der Erde aus %1 GPS-Positionen; %2 weit abseits der anderen wurden weggelassen.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions.</source>
        <translation>Lage auf der Erde aus %1 GPS-Positionen.</translation>
    </message>
    <message>
        <source>How closely cannot be told: that needs at least three positions that do not lie on one line.</source>
        <translation>Wie genau, lässt sich nicht sagen: Dazu braucht es mindestens drei Positionen, die nicht auf einer Linie liegen.</translation>
    </message>
    <message>
        <source>They fit the field to about %1 m.</source>
        <translation>Sie passen auf etwa %1 m genau zum Feld.</translation>
    </message>
    <message>
        <source>They show on which side of the first row the field lies.</source>
        <translation>Sie zeigen, auf welcher Seite der ersten Reihe das Feld liegt.</translation>
    </message>
    <message>
        <source>UTM zone %1%2 (EPSG:%3).</source>
        <translation>UTM-Zone %1%2 (EPSG:%3).</translation>
    </message>
    <message>
        <source>The field's placement is not usable.</source>
        <translation>Die Lage des Feldes ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Placed by hand, not by GPS.</source>
        <translation>Von Hand platziert, nicht per GPS.</translation>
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
        <translation>Zur Anomalie %1 führen</translation>
    </message>
    <message>
        <source>Anomaly %1</source>
        <translation>Anomalie %1</translation>
    </message>
    <message>
        <source>Anomaly %1 (%2)</source>
        <translation>Anomalie %1 (%2)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Waiting for a position from the GPS receiver…</source>
        <translation>Warte auf eine Position vom GPS-Empfänger…</translation>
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
        <translation>Nord</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südost</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>West</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>You are there, as far as the GPS can tell.</source>
        <translation>Sie sind da, so genau das GPS es sagen kann.</translation>
    </message>
    <message>
        <source>No new GPS position for %1 s. Is the GPS receiver still connected and under open sky?</source>
        <translation>Seit %1 s keine neue GPS-Position. Ist der GPS-Empfänger noch angeschlossen und unter freiem Himmel?</translation>
    </message>
    <message>
        <source>Last GPS position: %1 s ago</source>
        <translation>Letzte GPS-Position: vor %1 s</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Bramelin3D Help</source>
        <translation>Bramelin3D-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Show the page shown before.</source>
        <translation>Die zuvor gezeigte Seite anzeigen.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Show the next page again.</source>
        <translation>Die nächste Seite wieder anzeigen.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Choose a file to save</source>
        <translation>Datei zum Speichern wählen</translation>
    </message>
    <message>
        <source>No Dataset selected</source>
        <translation>Kein Datensatz ausgewählt</translation>
    </message>
    <message>
        <source>All Sensors</source>
        <translation>Alle Sensoren</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Unsaved Datasets</source>
        <translation>Ungespeicherte Datensätze</translation>
    </message>
    <message>
        <source>There seem to be unsaved datasets recorded during a previous session. Do you want to reload them?</source>
        <translation>Es scheint ungespeicherte Datensätze aus einer früheren Sitzung zu geben. Möchten Sie sie neu laden?</translation>
    </message>
    <message>
        <source>PNG-Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>Das Bild konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>3D-Ansicht drucken</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open already.</source>
        <translation>„%1“ ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; to %2</source>
        <translation>„%1“ gespeichert in %2</translation>
    </message>
    <message>
        <source>Saved the 3D view to %1</source>
        <translation>3D-Ansicht gespeichert in %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Printed &quot;%1&quot; to %2</source>
        <translation>„%1“ gedruckt auf %2</translation>
    </message>
    <message>
        <source>Recorded on %1 at %2</source>
        <translation>Aufgezeichnet am %1 um %2</translation>
    </message>
    <message>
        <source>Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: %5</source>
        <translation>Feld %1 m quer, %2 m längs; %3 Reihen zu %4 Messpunkten; Sensoren: %5</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>Wert (Empfängereinheiten)</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will open when the recording window is closed.</source>
        <translation>„%1“ wird geöffnet, sobald das Aufnahmefenster geschlossen ist.</translation>
    </message>
    <message>
        <source>Select a dataset to process first.</source>
        <translation>Wählen Sie zuerst einen Datensatz zum Verarbeiten.</translation>
    </message>
    <message>
        <source>Select a dataset for the report first.</source>
        <translation>Wählen Sie zuerst einen Datensatz für den Bericht.</translation>
    </message>
    <message>
        <source>Saved the profile to %1</source>
        <translation>Profil gespeichert unter %1</translation>
    </message>
    <message>
        <source>Print Profile</source>
        <translation>Profil drucken</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map tiles are unavailable (no connection to %1). The walk and the anomalies are shown on a plain background.</source>
        <translation>Kartenkacheln sind nicht verfügbar (keine Verbindung zu %1). Der Weg und die Anomalien werden auf einfachem Hintergrund gezeigt.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End of row %1</source>
        <translation>Ende von Reihe %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The map cannot be shown.</source>
        <translation>Die Karte kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Its script %1 is missing. Install the program again, or install the Debian package libjs-leaflet.</source>
        <translation>Ihr Skript %1 fehlt. Installieren Sie das Programm erneut oder installieren Sie das Debian-Paket libjs-leaflet.</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>The map could not be loaded.</source>
        <translation>Die Karte konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The map service %1 cannot be reached. The map needs a connection to the internet.</source>
        <translation>Der Kartendienst %1 ist nicht erreichbar. Die Karte braucht eine Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>The recorded positions (degrees):</source>
        <translation>Die aufgezeichneten Positionen (Grad):</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>GPS Positions on the Map</source>
        <translation>GPS-Positionen auf der Karte</translation>
    </message>
</context>
<context>
    <name>NameWidget</name>
    <message>
        <source>Please enter a name for the dataset.</source>
        <translation>Bitte geben Sie einen Namen für den Datensatz ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dataset Name</source>
        <translation>Name des Datensatzes</translation>
    </message>
</context>
<context>
    <name>NavigationWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>TERRAIN</source>
        <translation>GELÄNDE</translation>
    </message>
    <message>
        <source>Min and Max:</source>
        <translation>Min. und Max.:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>GITTER</translation>
    </message>
    <message>
        <source>Transluency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Occlude:</source>
        <translation>Verdecken:</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Background Color: </source>
        <translation>Hintergrundfarbe: </translation>
    </message>
    <message>
        <source>Colormap: </source>
        <translation>Farbskala: </translation>
    </message>
    <message>
        <source>Black Body Radiation</source>
        <translation>Schwarzkörperstrahlung</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Use Shading?</source>
        <translation>Schattierung verwenden?</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Drahtgitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Filter discontinuity of magnetic field?</source>
        <translation>Unstetigkeit des Magnetfelds filtern?</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Offer the demo receiver (no hardware needed)</source>
        <translation>Demo-Empfänger anbieten (keine Hardware nötig)</translation>
    </message>
    <message>
        <source>e.g. /dev/ttyUSB0 (empty: serial port number)</source>
        <translation>z. B. /dev/ttyUSB0 (leer: Nummer der seriellen Schnittstelle)</translation>
    </message>
    <message>
        <source>GPS device: </source>
        <translation>GPS-Gerät: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose the background colour of the 3D view.</source>
        <translation>Die Hintergrundfarbe der 3D-Ansicht wählen.</translation>
    </message>
    <message>
        <source>The colours of the values in the 3D view and the previews.</source>
        <translation>Die Farben der Werte in der 3D-Ansicht und den Vorschauen.</translation>
    </message>
    <message>
        <source>Light the landscape from the viewer, so slopes show.</source>
        <translation>Die Landschaft vom Betrachter aus beleuchten, damit Hänge sichtbar werden.</translation>
    </message>
    <message>
        <source>Draw the landscape as a net of lines instead of a surface.</source>
        <translation>Die Landschaft als Netz aus Linien statt als Fläche zeichnen.</translation>
    </message>
    <message>
        <source>Remove the even slope between the field&apos;s corners, so that anomalies stand out.</source>
        <translation>Die gleichmäßige Neigung zwischen den Feldecken entfernen, damit Anomalien hervortreten.</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The serial port of the GPS receiver, chosen from the ports present or typed in.</source>
        <translation>Die serielle Schnittstelle des GPS-Empfängers, aus den vorhandenen Schnittstellen gewählt oder eingegeben.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>List the serial ports again, after plugging a receiver in.</source>
        <translation>Die seriellen Schnittstellen erneut auflisten, nachdem ein Empfänger eingesteckt wurde.</translation>
    </message>
    <message>
        <source>GPS source: </source>
        <translation>GPS-Quelle: </translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>gpsd auf diesem Computer</translation>
    </message>
    <message>
        <source>Where positions come from: the receiver&apos;s serial port, or gpsd when it owns the receiver on this computer.</source>
        <translation>Woher die Positionen kommen: von der seriellen Schnittstelle des Empfängers oder von gpsd, wenn gpsd den Empfänger auf diesem Computer verwaltet.</translation>
    </message>
</context>
<context>
    <name>PainterWidget</name>
    <message>
        <source>Connection Lost!</source>
        <translation>Verbindung verloren!</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>Empfänger verloren, neue Verbindung wird gesucht…</translation>
    </message>
</context>
<context>
    <name>ProcessDialog</name>
    <message>
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Steps, applied from top to bottom</source>
        <translation>Schritte, von oben nach unten angewandt</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Remove spikes</source>
        <translation>Ausreißer entfernen</translation>
    </message>
    <message>
        <source>Level rows (destripe)</source>
        <translation>Reihen angleichen (Streifen entfernen)</translation>
    </message>
    <message>
        <source>Clip extremes</source>
        <translation>Extreme begrenzen</translation>
    </message>
    <message>
        <source>Remove trend</source>
        <translation>Trend entfernen</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpolieren</translation>
    </message>
    <message>
        <source>A value that stands out from its neighbours along the row by far more than the noise is replaced by the median around it.</source>
        <translation>Ein Wert, der sich entlang der Reihe weit stärker als das Rauschen von seinen Nachbarn abhebt, wird durch den Median seiner Umgebung ersetzt.</translation>
    </message>
    <message>
        <source>Threshold (times the noise):</source>
        <translation>Schwelle (mal Rauschen):</translation>
    </message>
    <message>
        <source>Every row is brought to the common level by its median, so that rows walked at different levels match.</source>
        <translation>Jede Reihe wird über ihren Median auf das gemeinsame Niveau gebracht, damit auf verschiedenen Niveaus gelaufene Reihen zusammenpassen.</translation>
    </message>
    <message>
        <source>Values beyond the mean plus or minus k standard deviations are set to that bound.</source>
        <translation>Werte jenseits des Mittelwerts plus oder minus k Standardabweichungen werden auf diese Grenze gesetzt.</translation>
    </message>
    <message>
        <source>k (standard deviations):</source>
        <translation>k (Standardabweichungen):</translation>
    </message>
    <message>
        <source>The plane fitted over the field is taken off; the mean stays.</source>
        <translation>Die über das Feld angepasste Ebene wird abgezogen; der Mittelwert bleibt.</translation>
    </message>
    <message>
        <source>Gaussian low-pass over the field.</source>
        <translation>Gaußscher Tiefpass über das Feld.</translation>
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
        <translation>Ein feineres Raster: mehr Messpunkte entlang jeder Reihe und mehr Reihen quer über das Feld.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Along each row:</source>
        <translation>Entlang jeder Reihe:</translation>
    </message>
    <message>
        <source>Across the rows:</source>
        <translation>Quer zu den Reihen:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Verfahren:</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>No step is switched on.</source>
        <translation>Kein Schritt ist eingeschaltet.</translation>
    </message>
    <message>
        <source>%1 rows × %2 samples</source>
        <translation>%1 Reihen × %2 Messpunkte</translation>
    </message>
    <message>
        <source>Spikes replaced: %1</source>
        <translation>Ersetzte Ausreißer: %1</translation>
    </message>
    <message>
        <source>Values clipped: %1</source>
        <translation>Begrenzte Werte: %1</translation>
    </message>
    <message>
        <source>Values that were no number replaced: %1</source>
        <translation>Ersetzte Werte, die keine Zahl waren: %1</translation>
    </message>
    <message>
        <source>%1 (processed)</source>
        <translation>%1 (verarbeitet)</translation>
    </message>
    <message>
        <source>Align zig-zag rows (destagger)</source>
        <translation>Zickzack-Reihen ausrichten (Versatz)</translation>
    </message>
    <message>
        <source>The probe&apos;s reading lags behind the place it is stored for, so in a zig-zag walk the rows walked one way and the other show each object apart. They are shifted half the distance each way. A parallel walk needs no shift.</source>
        <translation>Der Messwert der Sonde hinkt dem Ort nach, an dem er gespeichert wird; bei einem Zickzack-Gang zeigen die hin und die zurück gelaufenen Reihen jedes Objekt deshalb versetzt. Sie werden je um den halben Versatz in beide Richtungen verschoben. Ein paralleler Gang braucht keine Verschiebung.</translation>
    </message>
    <message>
        <source>Estimate from the data</source>
        <translation>Aus den Daten schätzen</translation>
    </message>
    <message>
        <source>Shift (samples):</source>
        <translation>Verschiebung (Messpunkte):</translation>
    </message>
    <message>
        <source>Destagger: the rows were all walked one way, so nothing was shifted.</source>
        <translation>Versatz: Alle Reihen wurden in einer Richtung gelaufen, daher wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>Destagger: the rows show nothing to match; nothing was shifted.</source>
        <translation>Versatz: Die Reihen zeigen nichts, was sich abgleichen ließe; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm) estimated</source>
        <translation>Versatz: %1 Messpunkte (%2 cm) geschätzt</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm)</source>
        <translation>Versatz: %1 Messpunkte (%2 cm)</translation>
    </message>
</context>
<context>
    <name>ProcessingChain</name>
    <message>
        <source>Interpolating would give %1 samples per row; a dataset holds at most %2.</source>
        <translation>Die Interpolation ergäbe %1 Messpunkte je Reihe; ein Datensatz fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 rows; a dataset holds at most %2.</source>
        <translation>Die Interpolation ergäbe %1 Reihen; ein Datensatz fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 cells; a dataset holds at most %2.</source>
        <translation>Die Interpolation ergäbe %1 Zellen; ein Datensatz fasst höchstens %2.</translation>
    </message>
    <message>
        <source>The dataset holds no values to process (%1 rows of %2 samples for %3 sensors).</source>
        <translation>Der Datensatz enthält keine Werte zum Bearbeiten (%1 Reihen zu %2 Messpunkten für %3 Sensoren).</translation>
    </message>
</context>
<context>
    <name>ProcessingStep</name>
    <message>
        <source>No processing step given.</source>
        <translation>Kein Verarbeitungsschritt angegeben.</translation>
    </message>
    <message>
        <source>Unknown processing step &quot;%1&quot;.</source>
        <translation>Unbekannter Verarbeitungsschritt „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs factors along x across the rows, each from 1 to %2, such as 2x1.</source>
        <translation>„%1“ braucht Faktoren entlang x quer zu den Reihen, jeweils von 1 bis %2, etwa 2x1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no value.</source>
        <translation>„%1“ nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one value.</source>
        <translation>„%1“ nimmt genau einen Wert.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; must be a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Der Wert von „%1“ muss eine Zahl von %2 bis %3 sein, nicht „%4“.</translation>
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
        <translation>Geräteinfo: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Akku: </translation>
    </message>
</context>
<context>
    <name>MissedRowsDialog</name>
    <message>
        <source>Walk row %1 again</source>
        <translation>Reihe %1 erneut abgehen</translation>
    </message>
    <message>
        <source>Rows may have been missed</source>
        <translation>Möglicherweise fehlen Reihen</translation>
    </message>
    <message>
        <source>The link to the probe was lost for %1 s during row %2. Rows finished meanwhile were not recorded, and later rows would be placed in the wrong rows of the field.</source>
        <translation>Die Verbindung zur Sonde war während Reihe %2 für %1 s unterbrochen. Reihen, die in dieser Zeit beendet wurden, sind nicht aufgezeichnet, und spätere Reihen kämen an die falsche Stelle im Feld.</translation>
    </message>
    <message>
        <source>Row being walked now (estimated from the time away):</source>
        <translation>Jetzt abgegangene Reihe (aus der Dauer der Unterbrechung geschätzt):</translation>
    </message>
    <message>
        <source>Marked rows keep their place in the field, flat and without measured values, and recording goes on with the next row. Walking again drops what was collected of row %1; go back to its start and walk it in its direction.</source>
        <translation>Markierte Reihen behalten ihren Platz im Feld, flach und ohne Messwerte, und die Aufzeichnung geht mit der nächsten Reihe weiter. Beim erneuten Abgehen wird verworfen, was von Reihe %1 gesammelt wurde; gehen Sie zu ihrem Anfang zurück und gehen Sie sie in ihrer Richtung ab.</translation>
    </message>
    <message>
        <source>Mark row %1 as unknown</source>
        <translation>Reihe %1 als unbekannt markieren</translation>
    </message>
    <message>
        <source>Mark rows %1 to %2 as unknown</source>
        <translation>Reihen %1 bis %2 als unbekannt markieren</translation>
    </message>
</context>
<context>
    <name>RecordingWindow</name>
    <message>
        <source>Record Dataset</source>
        <translation>Datensatz aufnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Change Row</source>
        <translation>Reihe wechseln</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Walking Direction</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>Show Sensor Values</source>
        <translation>Sensorwerte zeigen</translation>
    </message>
    <message>
        <source>Show Field Preview</source>
        <translation>Feldvorschau zeigen</translation>
    </message>
    <message>
        <source>Show Field Frequency</source>
        <translation>Feldfrequenz zeigen</translation>
    </message>
    <message>
        <source>Current Row: -</source>
        <translation>Aktuelle Reihe: -</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish connection
Error: </source>
        <translation>Verbindung konnte nicht hergestellt werden
Fehler: </translation>
    </message>
    <message>
        <source>Check if the device is reachable. Do you want to try it again?</source>
        <translation>Prüfen Sie, ob das Gerät erreichbar ist. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Current Row: 1</source>
        <translation>Aktuelle Reihe: 1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>The first row has only %1 samples and was not kept. Please walk it again.</source>
        <translation>Die erste Reihe hat nur %1 Messpunkte und wurde nicht übernommen. Bitte gehen Sie sie noch einmal ab.</translation>
    </message>
    <message>
        <source>Current Row:</source>
        <translation>Aktuelle Reihe:</translation>
    </message>
    <message>
        <source>Dataset</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Abort?</source>
        <translation>Abbrechen?</translation>
    </message>
    <message>
        <source>The current meauserment is still in progress and not saved.
Do you really want to abort?</source>
        <translation>Die aktuelle Messung läuft noch und ist nicht gespeichert.
Möchten Sie wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The first row was too short to keep; nothing was recorded.</source>
        <translation>Die erste Reihe war zu kurz, um sie zu übernehmen; es wurde nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>End the row just walked.</source>
        <translation>Die gerade gelaufene Reihe abschließen.</translation>
    </message>
    <message>
        <source>Pause first, then change the row.</source>
        <translation>Erst pausieren, dann die Reihe wechseln.</translation>
    </message>
    <message>
        <source>Row %1 has only %2 samples and was stretched to %3.</source>
        <translation>Reihe %1 hat nur %2 Messwerte und wurde auf %3 gestreckt.</translation>
    </message>
    <message>
        <source>The walk so far could not be kept in %1: %2</source>
        <translation>Die bisherige Messung konnte nicht in %1 gesichert werden: %2</translation>
    </message>
    <message>
        <source>Nothing was recorded: the receiver sent no valid values during this walk (%1 frames lost or damaged).</source>
        <translation>Es wurde nichts aufgezeichnet: Der Empfänger hat während dieser Messung keine gültigen Werte gesendet (%1 Datenpakete verloren oder beschädigt).</translation>
    </message>
    <message>
        <source>Nothing was recorded: the probe did not measure during this walk.</source>
        <translation>Es wurde nichts aufgezeichnet: Die Sonde hat während dieser Messung nicht gemessen.</translation>
    </message>
    <message>
        <source>Nothing was recorded: no values were collected. Press Detect to collect values while walking.</source>
        <translation>Es wurde nichts aufgezeichnet: Es wurden keine Werte gesammelt. Drücken Sie „Erfassen“, um beim Gehen Werte zu sammeln.</translation>
    </message>
    <message>
        <source>No GPS position at this point: the receiver gave none in the last second.</source>
        <translation>Keine GPS-Position an dieser Stelle: Der Empfänger hat in der letzten Sekunde keine geliefert.</translation>
    </message>
    <message>
        <source>The link is lost; end the row once it is back.</source>
        <translation>Die Verbindung ist unterbrochen; beenden Sie die Reihe, sobald sie wieder besteht.</translation>
    </message>
    <message>
        <source>Row %1 is marked unknown.</source>
        <translation>Reihe %1 ist als unbekannt markiert.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are marked unknown.</source>
        <translation>Reihen %1 bis %2 sind als unbekannt markiert.</translation>
    </message>
    <message>
        <source>Recording goes on with row %1 when the probe starts it.</source>
        <translation>Die Aufzeichnung geht mit Reihe %1 weiter, sobald die Sonde sie beginnt.</translation>
    </message>
    <message>
        <source>Walk row %1 from its start and press Resume there.</source>
        <translation>Gehen Sie Reihe %1 von ihrem Anfang an ab und drücken Sie dort Fortsetzen.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1 and walk it again.</source>
        <translation>Gehen Sie zum Anfang von Reihe %1 zurück und gehen Sie sie erneut ab.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1, press Resume there and walk it again.</source>
        <translation>Gehen Sie zum Anfang von Reihe %1 zurück, drücken Sie dort Fortsetzen und gehen Sie sie erneut ab.</translation>
    </message>
    <message>
        <source>Walk last row again</source>
        <translation>Letzte Reihe erneut abgehen</translation>
    </message>
    <message>
        <source>its level departs from the rows beside it</source>
        <translation>ihr Niveau weicht von den Nachbarreihen ab</translation>
    </message>
    <message>
        <source>it is much noisier than the walk</source>
        <translation>sie rauscht viel stärker als der Rest der Messung</translation>
    </message>
    <message>
        <source>it has spikes</source>
        <translation>sie enthält Ausreißer</translation>
    </message>
    <message>
        <source>it was walked short and stretched</source>
        <translation>sie wurde zu kurz abgegangen und gestreckt</translation>
    </message>
    <message>
        <source>many frames were lost while it was walked</source>
        <translation>beim Abgehen gingen viele Messungen verloren</translation>
    </message>
    <message>
        <source>Row %1 stands out: %2.</source>
        <translation>Reihe %1 fällt auf: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start and walk it again.</source>
        <translation>Reihe %1 wurde verworfen. Gehen Sie zu ihrem Anfang zurück und gehen Sie sie erneut ab.</translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start, press Resume there and walk it again.</source>
        <translation>Reihe %1 wurde verworfen. Gehen Sie zu ihrem Anfang zurück, drücken Sie dort Fortsetzen und gehen Sie sie erneut ab.</translation>
    </message>
</context>
<context>
    <name>SerialConnection</name>
    <message>
        <source>Could not open a device.
Make sure there is a receiver plugged in.</source>
        <translation>Es konnte kein Gerät geöffnet werden.
Prüfen Sie, ob ein Empfänger eingesteckt ist.</translation>
    </message>
    <message>
        <source>Could not open device %1. Error:</source>
        <translation>Gerät %1 konnte nicht geöffnet werden. Fehler:</translation>
    </message>
    <message>
        <source>Could not set baud rate!</source>
        <translation>Baudrate konnte nicht eingestellt werden!</translation>
    </message>
    <message>
        <source>Could not set characteristics!</source>
        <translation>Übertragungsparameter konnten nicht eingestellt werden!</translation>
    </message>
    <message>
        <source>Could not send serial request!</source>
        <translation>Serielle Anfrage konnte nicht gesendet werden!</translation>
    </message>
    <message>
        <source>Could not retrieve serial!</source>
        <translation>Geräteantwort konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Could not connect to sender!</source>
        <translation>Keine Verbindung zum Sender!</translation>
    </message>
</context>
<context>
    <name>Simplified2DView</name>
    <message>
        <source>Simplified 2D View - %1</source>
        <translation>Vereinfachte 2D-Ansicht - %1</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>Vereinfachte 2D-Ansicht</translation>
    </message>
    <message>
        <source>Beyond the usual range (receiver units)</source>
        <translation>Über dem üblichen Bereich (Empfängereinheiten)</translation>
    </message>
    <message>
        <source>No anomalies found</source>
        <translation>Keine Anomalien gefunden</translation>
    </message>
</context>
<context>
    <name>SoilButtonWidget</name>
    <message>
        <source>Soil Type: </source>
        <translation>Bodenart: </translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>verbinde …</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>connection to the probe lost</source>
        <translation>Verbindung zur Sonde verloren</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>Empfänger verloren, neue Verbindung wird gesucht…</translation>
    </message>
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating Landscape</source>
        <translation>Landschaft wird erstellt</translation>
    </message>
    <message>
        <source>An internal error occured. Couldn&apos;t create Data from source.
</source>
        <translation>Ein interner Fehler ist aufgetreten. Aus der Quelle konnten keine Daten erzeugt werden.
</translation>
    </message>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>3D-Landschaft wird erstellt</translation>
    </message>
</context>
<context>
    <name>WalkingDirectionWidget</name>
    <message>
        <source>Zig-zag: every second row is walked back.</source>
        <translation>Zickzack: Jede zweite Reihe wird zurück gelaufen.</translation>
    </message>
    <message>
        <source>Parallel: every row is walked the same way.</source>
        <translation>Parallel: Jede Reihe wird in dieselbe Richtung gelaufen.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Add the 3D view as it is on screen</source>
        <translation>Die 3D-Ansicht so hinzufügen, wie sie auf dem Bildschirm ist</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Der Bericht wird vorbereitet…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Der Bericht wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>Survey Report</source>
        <translation>Vermessungsbericht</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben…</translation>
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
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Across, m</source>
        <translation>Quer, m</translation>
    </message>
    <message>
        <source>Along, m</source>
        <translation>Längs, m</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomalien</translation>
    </message>
    <message>
        <source>Anomalies (continued)</source>
        <translation>Anomalien (Fortsetzung)</translation>
    </message>
    <message>
        <source>Circles: the anomalies, numbered strongest first, as large as the area where they keep half their strength. Colours span the 2nd to the 98th percentile of the values.</source>
        <translation>Kreise: die Anomalien, die stärkste zuerst nummeriert, so groß wie die Fläche, in der sie die Hälfte ihrer Stärke behalten. Die Farben reichen vom 2. bis zum 98. Perzentil der Werte.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Easting, m</source>
        <translation>Rechtswert, m</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Made with Bramelin3D on %1</source>
        <translation>Erstellt mit Bramelin3D am %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>No anomaly stands out from the noise.</source>
        <translation>Keine Anomalie hebt sich vom Rauschen ab.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>North up. UTM zone %1%2 on WGS 84 (EPSG:%3), easting and northing in metres at the bottom and left; latitude and longitude in degrees at the top and right.</source>
        <translation>Norden oben. UTM-Zone %1%2 auf WGS 84 (EPSG:%3), Rechts- und Hochwert in Metern unten und links; geografische Breite und Länge in Grad oben und rechts.</translation>
    </message>
    <message>
        <source>Northing, m</source>
        <translation>Hochwert, m</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Lageplan</translation>
    </message>
    <message>
        <source>Radius, m</source>
        <translation>Radius, m</translation>
    </message>
    <message>
        <source>Strength, %1</source>
        <translation>Stärke, %1</translation>
    </message>
    <message>
        <source>Strongest first. Strength: how far the values lie above (+) or below (−) the ground&apos;s level, in %1. Latitude and longitude on WGS 84; easting and northing in the plan&apos;s UTM zone; across and along: metres in the field from the edge of the first grid row and its start; radius: where the anomaly keeps half its strength.</source>
        <translation>Die stärkste zuerst. Stärke: wie weit die Werte über (+) oder unter (−) dem Niveau des Bodens liegen, in %1. Breite und Länge auf WGS 84; Rechts- und Hochwert in der UTM-Zone des Lageplans; quer und längs: Meter im Feld vom Rand der ersten Rasterreihe und ihrem Anfang; Radius: bis wohin die Anomalie die Hälfte ihrer Stärke behält.</translation>
    </message>
    <message>
        <source>Survey report</source>
        <translation>Vermessungsbericht</translation>
    </message>
    <message>
        <source>The 3D view as it was on screen.</source>
        <translation>Die 3D-Ansicht, wie sie auf dem Bildschirm war.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Without GPS positions the plan is drawn in field metres: across the rows to the right, along them upwards. It is not turned to north.</source>
        <translation>Ohne GPS-Positionen ist der Lageplan in Feldmetern gezeichnet: quer zu den Reihen nach rechts, längs nach oben. Er ist nicht nach Norden ausgerichtet.</translation>
    </message>
    <message>
        <source>across, m</source>
        <translation>quer, m</translation>
    </message>
    <message>
        <source>along, m</source>
        <translation>längs, m</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>der PDF-Schreiber ließ sich nicht starten</translation>
    </message>
    <message>
        <source>the PDF writer could not start a new page</source>
        <translation>der PDF-Schreiber konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>der PDF-Schreiber ist gescheitert</translation>
    </message>
</context>
<context>
    <name>ReportSource</name>
    <message>
        <source>%1 (root mean square of the fit)</source>
        <translation>%1 (quadratisches Mittel der Anpassung)</translation>
    </message>
    <message>
        <source>%1 across the rows, %2 along them</source>
        <translation>%1 quer zu den Reihen, %2 längs</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 rows of %2 samples</source>
        <translation>%1 Reihen mit je %2 Messpunkten</translation>
    </message>
    <message>
        <source>%1, starting at %2</source>
        <translation>%1, Beginn um %2</translation>
    </message>
    <message>
        <source>%1; sensors: %2</source>
        <translation>%1; Sensoren: %2</translation>
    </message>
    <message>
        <source>%1° %2, %3° %4 (centre); UTM zone %5%6</source>
        <translation>%1° %2, %3° %4 (Mitte); UTM-Zone %5%6</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Georeference</source>
        <translation>Georeferenz</translation>
    </message>
    <message>
        <source>Mean of the sensors (receiver units)</source>
        <translation>Mittel der Sensoren (Empfängereinheiten)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Place on Earth</source>
        <translation>Lage auf der Erde</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Side of the rows</source>
        <translation>Seite der Reihen</translation>
    </message>
    <message>
        <source>The GPS positions span %1 % of the field size entered; the plan follows the positions.</source>
        <translation>Die GPS-Positionen überspannen %1 % der eingegebenen Feldgröße; der Lageplan folgt den Positionen.</translation>
    </message>
    <message>
        <source>The walk has no GPS positions; the plan is drawn in field metres.</source>
        <translation>Der Lauf hat keine GPS-Positionen; der Lageplan ist in Feldmetern gezeichnet.</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>Wert (Empfängereinheiten)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Walked</source>
        <translation>Begangen</translation>
    </message>
    <message>
        <source>Walking pattern</source>
        <translation>Laufmuster</translation>
    </message>
    <message>
        <source>fitted to the GPS positions taken during the walk: %1 of %2 used, %3 left out as gross errors</source>
        <translation>an die beim Lauf aufgenommenen GPS-Positionen angepasst: %1 von %2 verwendet, %3 als grobe Fehler ausgelassen</translation>
    </message>
    <message>
        <source>no processing steps are recorded with the dataset</source>
        <translation>mit dem Datensatz sind keine Bearbeitungsschritte gespeichert</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>not known: no usable GPS positions</source>
        <translation>unbekannt: keine brauchbaren GPS-Positionen</translation>
    </message>
    <message>
        <source>not known: the positions are too few or all on one line</source>
        <translation>unbekannt: zu wenige Positionen, oder alle auf einer Linie</translation>
    </message>
    <message>
        <source>parallel, starting at %1</source>
        <translation>parallel, Beginn an %1</translation>
    </message>
    <message>
        <source>receiver units</source>
        <translation>Empfängereinheiten</translation>
    </message>
    <message>
        <source>shown by the GPS positions</source>
        <translation>durch die GPS-Positionen gezeigt</translation>
    </message>
    <message>
        <source>taken from the walking direction: the positions leave it open</source>
        <translation>aus der Laufrichtung übernommen: die Positionen lassen sie offen</translation>
    </message>
    <message>
        <source>the bottom left corner</source>
        <translation>der unteren linken Ecke</translation>
    </message>
    <message>
        <source>the bottom right corner</source>
        <translation>der unteren rechten Ecke</translation>
    </message>
    <message>
        <source>the top left corner</source>
        <translation>der oberen linken Ecke</translation>
    </message>
    <message>
        <source>the top right corner</source>
        <translation>der oberen rechten Ecke</translation>
    </message>
    <message>
        <source>type 1 (rows 0.9 m apart)</source>
        <translation>Typ 1 (Reihen 0,9 m auseinander)</translation>
    </message>
    <message>
        <source>type 2 (rows 1.8 m apart)</source>
        <translation>Typ 2 (Reihen 1,8 m auseinander)</translation>
    </message>
    <message>
        <source>zig-zag, starting at %1</source>
        <translation>Zickzack, Beginn an %1</translation>
    </message>
</context>
<context>
    <name>SitePlacement</name>
    <message>
        <source>unknown placement "%1"</source>
        <translation>unbekannte Platzierung „%1“</translation>
    </message>
    <message>
        <source>a placement beside another member does not name it</source>
        <translation>eine Platzierung neben einem anderen Mitglied nennt dieses nicht</translation>
    </message>
    <message>
        <source>unknown side "%1"</source>
        <translation>unbekannte Seite „%1“</translation>
    </message>
    <message>
        <source>a corner placement needs latitude, longitude and heading</source>
        <translation>eine Platzierung an einer Ecke braucht Breite, Länge und Richtung</translation>
    </message>
    <message>
        <source>not placed</source>
        <translation>nicht platziert</translation>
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
        <translation>von Hand: östlich von %1</translation>
    </message>
    <message>
        <source>by hand: north of %1</source>
        <translation>von Hand: nördlich von %1</translation>
    </message>
    <message>
        <source>by hand: west of %1</source>
        <translation>von Hand: westlich von %1</translation>
    </message>
    <message>
        <source>by hand: south of %1</source>
        <translation>von Hand: südlich von %1</translation>
    </message>
    <message>
        <source>by hand: corner %1, %2, heading %3°</source>
        <translation>von Hand: Ecke %1, %2, Richtung %3°</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Could not open the site %1: %2</source>
        <translation>Das Gelände %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is too large for a site file.</source>
        <translation>die Datei ist zu groß für eine Geländedatei.</translation>
    </message>
    <message>
        <source>it is not a site file (%1).</source>
        <translation>es ist keine Geländedatei (%1).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is not a site file (no format version).</source>
        <translation>es ist keine Geländedatei (keine Formatversion).</translation>
    </message>
    <message>
        <source>it is written in format %1; this version reads format %2.</source>
        <translation>sie ist im Format %1 geschrieben; diese Version liest Format %2.</translation>
    </message>
    <message>
        <source>it has more than %1 members.</source>
        <translation>sie hat mehr als %1 Mitglieder.</translation>
    </message>
    <message>
        <source>the cell size is not a length.</source>
        <translation>die Zellgröße ist keine Länge.</translation>
    </message>
    <message>
        <source>member %1 has no path.</source>
        <translation>Mitglied %1 hat keinen Pfad.</translation>
    </message>
    <message>
        <source>%1 is a member twice.</source>
        <translation>%1 ist zweimal Mitglied.</translation>
    </message>
    <message>
        <source>member %1: %2.</source>
        <translation>Mitglied %1: %2.</translation>
    </message>
    <message>
        <source>Could not save the site %1: %2</source>
        <translation>Das Gelände %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>A site holds at most %1 members.</source>
        <translation>Ein Gelände fasst höchstens %1 Mitglieder.</translation>
    </message>
    <message>
        <source>%1 is already a member of the site.</source>
        <translation>%1 ist schon Mitglied des Geländes.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>%1 has no values.</source>
        <translation>%1 hat keine Werte.</translation>
    </message>
    <message>
        <source>%1 is not placed.</source>
        <translation>%1 ist nicht platziert.</translation>
    </message>
    <message>
        <source>%1 cannot be placed by GPS: %2</source>
        <translation>%1 kann nicht per GPS platziert werden: %2</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not a member.</source>
        <translation>%1 ist neben %2 platziert, das kein Mitglied ist.</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not placed.</source>
        <translation>%1 ist neben %2 platziert, das selbst nicht platziert ist.</translation>
    </message>
    <message>
        <source>%1: the corner placement is not usable.</source>
        <translation>%1: die Platzierung an der Ecke ist nicht verwendbar.</translation>
    </message>
</context>
<context>
    <name>SiteMosaic</name>
    <message>
        <source>No member of the site is placed.</source>
        <translation>Kein Mitglied des Geländes ist platziert.</translation>
    </message>
    <message>
        <source>The members of the site lie more than %1 km apart.</source>
        <translation>Die Mitglieder des Geländes liegen mehr als %1 km auseinander.</translation>
    </message>
    <message>
        <source>The mosaic would have %1 × %2 cells, more than it can hold: choose cells of at least %3 m.</source>
        <translation>Das Mosaik hätte %1 × %2 Zellen, mehr als es fassen kann: Wählen Sie Zellen von mindestens %3 m.</translation>
    </message>
    <message>
        <source>%1 has no area on the ground.</source>
        <translation>%1 hat keine Fläche auf dem Boden.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SitePanel</name>
    <message>
        <source>Sites (*.b3dsite)</source>
        <translation>Gelände (*.b3dsite)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Offset added to the member's values to match the others</source>
        <translation>Versatz, der zu den Werten des Mitglieds addiert wird, damit sie zu den anderen passen</translation>
    </message>
    <message>
        <source>Level automatically</source>
        <translation>Automatisch angleichen</translation>
    </message>
    <message>
        <source>Solve each member's level offset from where members overlap or touch; off keeps the offsets as they are</source>
        <translation>Den Niveauversatz jedes Mitglieds aus den Überlappungen und Berührungen bestimmen; aus lässt die Versätze, wie sie sind</translation>
    </message>
    <message>
        <source>Hold Level</source>
        <translation>Niveau halten</translation>
    </message>
    <message>
        <source>Keep the chosen member at its level; the others are matched to it</source>
        <translation>Das gewählte Mitglied behält sein Niveau; die anderen werden daran angeglichen</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Obenauf</translation>
    </message>
    <message>
        <source>Where the chosen member overlaps others, show its values</source>
        <translation>Wo das gewählte Mitglied andere überlappt, seine Werte zeigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Take the chosen member out of the site; its file stays</source>
        <translation>Das gewählte Mitglied aus dem Gelände nehmen; seine Datei bleibt</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>New Site…</source>
        <translation>Neues Gelände…</translation>
    </message>
    <message>
        <source>Open Site…</source>
        <translation>Gelände öffnen…</translation>
    </message>
    <message>
        <source>Add to Site…</source>
        <translation>Zum Gelände hinzufügen…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>New Site</source>
        <translation>Neues Gelände</translation>
    </message>
    <message>
        <source>Open Site</source>
        <translation>Gelände öffnen</translation>
    </message>
    <message>
        <source>Add to Site</source>
        <translation>Zum Gelände hinzufügen</translation>
    </message>
    <message>
        <source>Datasets (*.b3d)</source>
        <translation>Datensätze (*.b3d)</translation>
    </message>
    <message>
        <source>Mosaic as GeoTIFF (*.tif *.tiff)</source>
        <translation>Mosaik als GeoTIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Site</source>
        <translation>Gelände exportieren</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>Der Dateityp von %1 ist unbekannt. Wählen Sie einen Namen, der auf .geojson, .kml, .gpx, .gpkg, .csv oder .tif endet.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 konnte nicht geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>Kein Gelände ist geöffnet.</translation>
    </message>
    <message>
        <source>%1 rows × %2, %3 × %4 m</source>
        <translation>%1 Reihen × %2, %3 × %4 m</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (gehalten)</translation>
    </message>
    <message>
        <source>%1 (on top)</source>
        <translation>%1 (obenauf)</translation>
    </message>
    <message>
        <source>%1 members · mosaic %2 × %3 cells of %4 m, UTM zone %5 · %6 anomalies</source>
        <translation>%1 Mitglieder · Mosaik aus %2 × %3 Zellen zu %4 m, UTM-Zone %5 · %6 Anomalien</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 Mitglieder</translation>
    </message>
</context>
<context>
    <name>SiteMapWidget</name>
    <message>
        <source>%1 m east, %2 m north</source>
        <translation>%1 m östlich, %2 m nördlich</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>not surveyed</source>
        <translation>nicht vermessen</translation>
    </message>
    <message>
        <source>%1 · %2 · %3, %4</source>
        <translation>%1 · %2 · %3, %4</translation>
    </message>
    <message>
        <source>No member of the site is placed.</source>
        <translation>Kein Mitglied des Geländes ist platziert.</translation>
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
        <translation>Empfängereinheiten</translation>
    </message>
</context>
<context>
    <name>QualityPanel</name>
    <message>
        <source>Bars: noise of each row. Line: its level against the rows walked the same way beside it. Rows that stand out in orange.</source>
        <translation>Balken: Rauschen jeder Reihe. Linie: ihr Niveau gegenüber den gleich gelaufenen Nachbarreihen. Auffällige Reihen in Orange.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Why it stands out</source>
        <translation>Auffällig durch</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>spikes: %1</source>
        <translation>Ausreißer: %1</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>gestreckt</translation>
    </message>
    <message>
        <source>frames lost</source>
        <translation>Rahmen verloren</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Measuring the rows…</source>
        <translation>Die Reihen werden vermessen …</translation>
    </message>
    <message>
        <source>No dataset shown.</source>
        <translation>Kein Datensatz angezeigt.</translation>
    </message>
    <message>
        <source>The dataset has no rows.</source>
        <translation>Der Datensatz hat keine Reihen.</translation>
    </message>
    <message>
        <source>Noise of a row: %1 (in the dataset&apos;s units). Rows that stand out: %2 of %3.</source>
        <translation>Rauschen einer Reihe: %1 (in den Einheiten des Datensatzes). Auffällige Reihen: %2 von %3.</translation>
    </message>
</context>
<context>
    <name>QualityChart</name>
    <message>
        <source>No rows</source>
        <translation>Keine Reihen</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Reihen</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>The line lies outside the field.</source>
        <translation>Die Linie liegt außerhalb des Feldes.</translation>
    </message>
    <message>
        <source>metres along the line</source>
        <translation>Meter entlang der Linie</translation>
    </message>
    <message>
        <source>value (dataset units)</source>
        <translation>Wert (Einheiten des Datensatzes)</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>Sensor %1</translation>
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
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Row %1, along its whole length</source>
        <translation>Reihe %1, auf ganzer Länge</translation>
    </message>
    <message>
        <source>(%1 m across, %2 m along)</source>
        <translation>(%1 m quer, %2 m längs)</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 m long</source>
        <translation>Von %1 bis %2, %3 m lang</translation>
    </message>
</context>
</TS>
