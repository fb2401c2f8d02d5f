<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <source>The dataset is not yet saved to disk. Do you relly want to proceed?</source>
        <translation>Der Datensatz ist noch nicht auf der Festplatte gespeichert. Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The selected File doesn&apos;t seem
to have the appropriate type.</source>
        <translation>Die gewählte Datei scheint nicht
den passenden Typ zu haben.</translation>
    </message>
    <message>
        <source>Not all data could be written; the disk may be full.</source>
        <translation>Nicht alle Daten konnten geschrieben werden; der Datenträger ist vielleicht voll.</translation>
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
    <name>GUI</name>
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
        <source>Print 3D-View</source>
        <translation>3D-Ansicht drucken</translation>
    </message>
    <message>
        <source>Save 3D-View to File</source>
        <translation>3D-Ansicht in Datei speichern</translation>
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
</context>
<context>
    <name>MainWidget</name>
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
        <source>Device Info: </source>
        <translation>Geräteinfo: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Akku: </translation>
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
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>3D-Landschaft wird erstellt</translation>
    </message>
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
</context>
</TS>
