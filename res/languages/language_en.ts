<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <source>The dataset is not yet saved to disk. Do you relly want to proceed?</source>
        <translation>The dataset is not yet saved to disk. Do you really want to proceed?</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>Couldn&apos;t open file!</translation>
    </message>
    <message>
        <source>The selected File doesn&apos;t seem
to have the appropriate type.</source>
        <translation>The selected file doesn&apos;t seem
to have the appropriate type.</translation>
    </message>
    <message>
        <source>Not all data could be written; the disk may be full.</source>
        <translation>Not all data could be written; the disk may be full.</translation>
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
    <name>GUI</name>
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
        <source>Print 3D-View</source>
        <translation>Print 3D-View</translation>
    </message>
    <message>
        <source>Save 3D-View to File</source>
        <translation>Save 3D-View to File</translation>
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
</context>
<context>
    <name>MainWidget</name>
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
        <source>Device Info: </source>
        <translation>Device Info: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Power: </translation>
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
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>Creating 3D Landscape</translation>
    </message>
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
</context>
</TS>
