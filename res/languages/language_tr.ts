<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AnomalyExport</name>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL %1 yazamıyor.</translation>
    </message>
    <message>
        <source>Anomaly %1: strength %2, radius %3 m</source>
        <translation>Anomali %1: şiddet %2, yarıçap %3 m</translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson *.json)</source>
        <translation>GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>GPX waypoints for a handheld GPS (*.gpx)</source>
        <translation>El GPS cihazı için GPX yol noktaları (*.gpx)</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg)</source>
        <translation>GeoPackage (*.gpkg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV tablosu (*.csv)</translation>
    </message>
    <message>
        <source>Unknown file type &quot;%1&quot;: use .geojson, .kml, .gpx, .gpkg or .csv.</source>
        <translation>Bilinmeyen dosya türü &quot;%1&quot;: .geojson, .kml, .gpx, .gpkg veya .csv kullanın.</translation>
    </message>
    <message>
        <source>%1 files need places, but the dataset is not georeferenced: %2</source>
        <translation>%1 dosyaları konum gerektirir, ancak veri kümesi coğrafi olarak konumlandırılmamış: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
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
        <translation>Enine</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Boyuna</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>How far the anomaly stands above (+) or below (−) the ground&apos;s level, in the units the probe measures in</source>
        <translation>Anomalinin zemin seviyesinin ne kadar üstünde (+) veya altında (−) olduğu, sondanın ölçtüğü birimlerle</translation>
    </message>
    <message>
        <source>Metres across the rows from the edge of the first row</source>
        <translation>İlk sıranın kenarından sıralara dik metre</translation>
    </message>
    <message>
        <source>Metres along the rows from the edge where they begin</source>
        <translation>Sıraların başladığı kenardan sıralar boyunca metre</translation>
    </message>
    <message>
        <source>Guide me</source>
        <translation>Beni götür</translation>
    </message>
    <message>
        <source>Leads you to the chosen anomaly with the GPS receiver</source>
        <translation>Sizi GPS alıcısıyla seçilen anomaliye götürür</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>Writes the anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or the grid (GeoTIFF) for GIS programs and handheld GPS receivers</source>
        <translation>Anomalileri (GeoJSON, KML, GPX, GeoPackage, CSV) veya ızgarayı (GeoTIFF) CBS programları ve el GPS alıcıları için yazar</translation>
    </message>
    <message>
        <source>No dataset is shown.</source>
        <translation>Gösterilen veri kümesi yok.</translation>
    </message>
    <message>
        <source>Looking for anomalies in “%1”…</source>
        <translation>“%1” içinde anomaliler aranıyor…</translation>
    </message>
    <message>
        <source>Anomalies in “%1”: %2.</source>
        <translation>“%1” içindeki anomaliler: %2.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Needs a dataset recorded with GPS positions</source>
        <translation>GPS konumlarıyla kaydedilmiş bir veri kümesi gerekir</translation>
    </message>
    <message>
        <source>Grid as GeoTIFF (*.tif *.tiff)</source>
        <translation>GeoTIFF olarak ızgara (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Anomalies</source>
        <translation>Anomalileri dışa aktar</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>%1 dosyasının türü bilinmiyor. .geojson, .kml, .gpx, .gpkg, .csv veya .tif ile biten bir ad seçin.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Yazıldı: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 yazılamadı.

%2</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Şiddet</translation>
    </message>
    <message>
        <source>No. %1: strength %2; %3 across and %4 along the rows</source>
        <translation>No. %1: şiddet %2; enine %3, boyuna %4</translation>
    </message>
    <message>
        <source>; latitude %1, longitude %2</source>
        <translation>; enlem %1, boylam %2</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Dosya, sistemin izin verdiğinden daha büyük olurdu.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Klasör salt okunur.</translation>
    </message>
    <message>
        <source>There is no permission to write to this folder.</source>
        <translation>Bu klasöre yazma izni yok.</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>Yolun bir parçası klasör değil, bir dosya.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Klasör mevcut değil.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Aynı adda bir klasör engel oluyor.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Dosya salt okunur.</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>Show All</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensör %1</translation>
    </message>
</context>
<context>
    <name>COMPort</name>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>%1 numaralı seri port yok.</translation>
    </message>
    <message>
        <source>It is not a serial port (%1).</source>
        <translation>Bu bir seri port değil (%1).</translation>
    </message>
    <message>
        <source>It is not a serial port that can be set up (%1).</source>
        <translation>Bu seri port ayarlanamıyor (%1).</translation>
    </message>
    <message>
        <source>Another program is using the device.</source>
        <translation>Aygıtı başka bir program kullanıyor.</translation>
    </message>
    <message>
        <source>The device does not exist. Is the receiver plugged in?</source>
        <translation>Cihaz yok. Alıcı takılı mı?</translation>
    </message>
    <message>
        <source>No permission to read the device (the user needs to be in the group dialout).</source>
        <translation>Cihazı okuma izni yok (kullanıcının dialout grubunda olması gerekir).</translation>
    </message>
    <message>
        <source>gpsd does not answer on port %1 (%2).</source>
        <translation>gpsd, %1 numaralı bağlantı noktasında yanıt vermiyor (%2).</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>bu bilgisayardaki gpsd</translation>
    </message>
    <message>
        <source>GPS receiver on %1</source>
        <translation>%1 üzerindeki GPS alıcısı</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 uydu</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>%1 uydu</translation>
    </message>
    <message>
        <source>%1 sends data, but no position yet (no fix, %2).</source>
        <translation>%1 veri gönderiyor, ancak henüz konum yok (konum belirlenemedi, %2).</translation>
    </message>
    <message>
        <source>%1 sends no NMEA sentences: wrong speed?</source>
        <translation>%1 NMEA cümlesi göndermiyor: baud hızı yanlış mı?</translation>
    </message>
    <message>
        <source>%1 sends no positions: is a GPS receiver connected to it?</source>
        <translation>%1 konum göndermiyor: ona bir GPS alıcısı bağlı mı?</translation>
    </message>
    <message>
        <source>%1 sends nothing: is it switched on and connected?</source>
        <translation>%1 hiçbir şey göndermiyor: açık ve bağlı mı?</translation>
    </message>
</context>
<context>
    <name>DataSetController</name>
    <message>
        <source>Error Loading File</source>
        <translation>Dosya Yükleme Hatası</translation>
    </message>
    <message>
        <source>Choose a file to save</source>
        <translation>Kaydedilecek dosyayı seçin</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>Bramelin Verisi (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Dosya Kaydetme Hatası</translation>
    </message>
    <message>
        <source>The dataset &quot;%1&quot; could not be saved to
%2

%3

It is still open and not saved.</source>
        <translation>&quot;%1&quot; veri kümesi şuraya kaydedilemedi:
%2

%3

Hâlâ açık ve kaydedilmemiş durumda.</translation>
    </message>
    <message>
        <source>Dataset not saved</source>
        <translation>Veri kümesi kaydedilmedi</translation>
    </message>
    <message>
        <source>Delete the dataset &quot;%1&quot;?

It has not been saved to a file: its measurements will be lost.</source>
        <translation>&quot;%1&quot; veri kümesi silinsin mi?

Bir dosyaya kaydedilmedi: ölçümleri kaybolacak.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Yedekleme başarısız</translation>
    </message>
    <message>
        <source>The backup of the dataset &quot;%1&quot; could not be written to
%2

%3

The dataset exists only in memory until you save it.</source>
        <translation>&quot;%1&quot; veri kümesinin yedeği şuraya yazılamadı:
%2

%3

Veri kümesi siz kaydedene kadar yalnızca bellekte.</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>Dosya açılamadı!</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Bu bir dosya değil, bir klasör.</translation>
    </message>
    <message>
        <source>The file ends after %1 of %2 bytes: it was cut off, perhaps while it was copied or saved.</source>
        <translation>Dosya %2 baytın %1 baytından sonra bitiyor: belki kopyalanırken ya da kaydedilirken kesilmiş.</translation>
    </message>
    <message>
        <source>The file ends after %1 bytes, inside its header: it was cut off, perhaps while it was copied or saved.</source>
        <translation>Dosya %1 bayttan sonra, başlığının içinde bitiyor: belki kopyalanırken ya da kaydedilirken kesilmiş.</translation>
    </message>
    <message>
        <source>Some GPS positions of this file were left out; its values are complete.</source>
        <translation>Bu dosyanın bazı GPS konumları dışarıda bırakıldı; ölçüm değerleri eksiksiz.</translation>
    </message>
    <message>
        <source>Positions holding a value that is not a number: %1</source>
        <translation>Sayı olmayan bir değer içeren konumlar: %1</translation>
    </message>
    <message>
        <source>Positions with a latitude beyond ±90°: %1</source>
        <translation>Enlemi ±90°&apos;nin ötesinde olan konumlar: %1</translation>
    </message>
    <message>
        <source>Positions with a longitude beyond ±180°: %1</source>
        <translation>Boylamı ±180°&apos;nin ötesinde olan konumlar: %1</translation>
    </message>
    <message>
        <source>Positions of values too small to be degrees: %1</source>
        <translation>Derece olamayacak kadar küçük değerlerden oluşan konumlar: %1</translation>
    </message>
    <message>
        <source>A last value without its partner.</source>
        <translation>Eşi olmayan son bir değer.</translation>
    </message>
    <message>
        <source>Positions kept: %1 of %2. Those left out count as rows without a GPS fix.</source>
        <translation>Tutulan konumlar: %2 konumdan %1. Dışarıda bırakılanlar GPS konumu olmayan sıralar sayılır.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>This is not a dataset file.</source>
        <translation>Bu bir veri kümesi dosyası değil.</translation>
    </message>
    <message>
        <source>The file is a dataset of version %1, which is newer than this program: it reads versions 1 to %2.</source>
        <translation>Dosya, bu programdan daha yeni olan %1 sürümünde bir veri kümesi: program 1 ile %2 arasındaki sürümleri okur.</translation>
    </message>
    <message>
        <source>The file is damaged: its name is said to be %1 bytes long, in a file of %2 bytes.</source>
        <translation>Dosya bozuk: %2 baytlık bir dosyada adının %1 bayt uzunluğunda olduğu yazıyor.</translation>
    </message>
    <message>
        <source>The file is damaged: it announces %1 rows of %2 samples for %3 sensors. A dataset holds at most %4 rows, %5 samples a row, %6 values a sensor and %7 sensors.</source>
        <translation>Dosya bozuk: %3 sensör için %2 örneklik %1 sıra bildiriyor. Bir veri kümesi en çok %4 sıra, sıra başına %5 örnek, sensör başına %6 değer ve %7 sensör tutar.</translation>
    </message>
    <message>
        <source>The file holds no measurements: %1 rows of %2 samples for %3 sensors.</source>
        <translation>Dosyada hiç ölçüm yok: %3 sensör için %2 örneklik %1 sıra.</translation>
    </message>
    <message>
        <source>The file is damaged: it gives the field as %1 m × %2 m. Fields of %3 m to %4 m a side are read.</source>
        <translation>Dosya bozuk: alanı %1 m × %2 m olarak veriyor. Kenarı %3 m ile %4 m arasında olan alanlar okunur.</translation>
    </message>
    <message>
        <source>GPS Positions Left Out</source>
        <translation>Dışarıda bırakılan GPS konumları</translation>
    </message>
</context>
<context>
    <name>DataSetItem</name>
    <message>
        <source>Delete the dataset.</source>
        <translation>Veri kümesini sil.</translation>
    </message>
    <message>
        <source>Save dataset to file.</source>
        <translation>Veri kümesini dosyaya kaydet.</translation>
    </message>
</context>
<context>
    <name>DepthScaleWidgetChina</name>
    <message>
        <source>Depth Scale - %1</source>
        <translation>Derinlik Ölçeği - %1</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>Derinlik Ölçeği</translation>
    </message>
</context>
<context>
    <name>FieldPosition</name>
    <message>
        <source>Across %1 m, along %2 m</source>
        <translation>Enine %1 m, boyuna %2 m</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Değer %1</translation>
    </message>
    <message>
        <source>Latitude %1°, longitude %2°</source>
        <translation>Enlem %1°, boylam %2°</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Some datasets are not saved yet. Save them now and restart?</source>
        <translation>Bazı veri kümeleri henüz kaydedilmedi. Şimdi kaydedilip program yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Save Dataset</source>
        <translation>Veri Kümesini Kaydet</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Colormap</source>
        <translation>Renk Haritası</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Load Dataset</source>
        <translation>Veri Kümesi Yükle</translation>
    </message>
    <message>
        <source>Save 3D View as Image File</source>
        <translation>3B Görünümü Resim Dosyası Olarak Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>3B Görünümü Yazdır</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Record Dataset</source>
        <translation>Veri Kümesi Ölç</translation>
    </message>
    <message>
        <source>Live Sound</source>
        <translation>Canlı Ses</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Show Position Data in Browser</source>
        <translation>Konum Verilerini Tarayıcıda Göster</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>Derinlik Ölçeği</translation>
    </message>
    <message>
        <source>Choose a file to open</source>
        <translation>Açılacak dosyayı seçin</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>Bramelin Verisi (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Uygulamadan Çık</translation>
    </message>
    <message>
        <source>You still have unsaved datasets.
Do you really want to quit?</source>
        <translation>Hâlâ kaydedilmemiş veri kümeleriniz var.
Gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>Basitleştirilmiş 2B Görünüm</translation>
    </message>
    <message>
        <source>About Bramelin3D</source>
        <translation>Bramelin3D Hakkında</translation>
    </message>
    <message>
        <source>You have to restart the application for the changes to take effect.</source>
        <translation>Değişikliklerin geçerli olması için programı yeniden başlatmanız gerekir.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Save your datasets first, then restart the program.</source>
        <translation>Önce veri kümelerinizi kaydedin, sonra programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Open a dataset file (Ctrl+O).</source>
        <translation>Bir veri kümesi dosyası aç (Ctrl+O).</translation>
    </message>
    <message>
        <source>Walk a field with the probe and record it (Ctrl+R).</source>
        <translation>Bir alanı sondayla yürüyün ve kaydedin (Ctrl+R).</translation>
    </message>
    <message>
        <source>Print a page with the 3D view and the colour scale (Ctrl+P).</source>
        <translation>3B görünüm ve renk ölçeğiyle bir sayfa yazdır (Ctrl+P).</translation>
    </message>
    <message>
        <source>Save the 3D view as a PNG picture (Ctrl+I).</source>
        <translation>3B görünümü PNG resmi olarak kaydet (Ctrl+I).</translation>
    </message>
    <message>
        <source>Switch the tone that follows the signal while recording on or off.</source>
        <translation>Kayıt sırasında sinyali izleyen sesi aç veya kapat.</translation>
    </message>
    <message>
        <source>Search for the GPS receiver; recordings then keep their positions. Press again to stop.</source>
        <translation>GPS alıcısını ara; kayıtlar konumlarını saklar. Durdurmak için tekrar basın.</translation>
    </message>
    <message>
        <source>Show the GPS positions of the shown dataset on a map (only for datasets with positions).</source>
        <translation>Gösterilen veri kümesinin GPS konumlarını haritada göster (yalnızca konumlu veri kümeleri için).</translation>
    </message>
    <message>
        <source>Colours, shading, filter and devices (Ctrl+Shift+O).</source>
        <translation>Renkler, gölgelendirme, filtre ve cihazlar (Ctrl+Shift+O).</translation>
    </message>
    <message>
        <source>Open the shown dataset with a depth ruler and the soil types.</source>
        <translation>Gösterilen veri kümesini derinlik cetveli ve toprak türleriyle aç.</translation>
    </message>
    <message>
        <source>Colormap: %1</source>
        <translation>Renk haritası: %1</translation>
    </message>
    <message>
        <source>The GPS receiver could not be opened.

Device: %1
Reason: %2

Choose the GPS device under %3.</source>
        <translation>GPS alıcısı açılamadı.

Cihaz: %1
Neden: %2

GPS cihazını %3 altında seçin.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Bramelin3D %1

Records walks with the ground-scanning probe and shows them as a 3D landscape, a 2D anomaly map and a depth scale.

Built with Qt %2.</source>
        <translation>Bramelin3D %1

Zemin tarama sondasıyla yapılan yürüyüşleri kaydeder ve bunları 3B arazi, 2B anomali haritası ve derinlik ölçeği olarak gösterir.

Qt %2 ile derlendi.</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomaliler</translation>
    </message>
    <message>
        <source>Process…</source>
        <translation>İşle…</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Rapor…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Saha</translation>
    </message>
    <message>
        <source>Row Quality</source>
        <translation>Sıra kalitesi</translation>
    </message>
</context>
<context>
    <name>GeoTiffExport</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>the dataset is not georeferenced: %1</source>
        <translation>veri kümesi coğrafi olarak konumlandırılmamış: %1</translation>
    </message>
    <message>
        <source>the dataset has no values.</source>
        <translation>veri kümesinde değer yok.</translation>
    </message>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL %1 yazamıyor.</translation>
    </message>
</context>
<context>
    <name>Georeference</name>
    <message>
        <source>The dataset has no GPS positions.</source>
        <translation>Veri kümesinde GPS konumu yok.</translation>
    </message>
    <message>
        <source>The dataset has fewer than two GPS positions with a fix.</source>
        <translation>Veri kümesinde sinyalli ikiden az GPS konumu var.</translation>
    </message>
    <message>
        <source>The GPS positions of the dataset all lie at one place of the walk.</source>
        <translation>Veri kümesinin GPS konumlarının hepsi yürüyüşün tek bir noktasında.</translation>
    </message>
    <message>
        <source>The GPS positions do not match the size of the field (they span %1 times its size).</source>
        <translation>GPS konumları alanın boyutuyla uyuşmuyor (boyutunun %1 katını kapsıyorlar).</translation>
    </message>
    <message>
        <source>Only one row has GPS positions, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>Yalnızca bir sırada GPS konumu var ve bu, alanın sıranın hangi tarafında olduğunu gösteremez: taraf, yürüme yönünden, resminde gösterildiği gibi alınıyor.</translation>
    </message>
    <message>
        <source>The GPS positions lie on one line, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>GPS konumları tek bir doğru üzerinde; bu, alanın doğrunun hangi tarafında olduğunu gösteremez: taraf, yürüme yönünden, resminde gösterildiği gibi alınıyor.</translation>
    </message>
    <message>
        <source>The GPS positions do not show clearly on which side of the first row the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>GPS konumları alanın ilk sıranın hangi tarafında olduğunu açıkça göstermiyor: taraf, yürüme yönünden, resminde gösterildiği gibi alınıyor.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions; %2 left out as far off the others.</source>
        <translation>Yeryüzündeki yeri %1 GPS konumundan; diğerlerinden çok uzak olan %2 konum dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions.</source>
        <translation>Yeryüzündeki yeri %1 GPS konumundan.</translation>
    </message>
    <message>
        <source>How closely cannot be told: that needs at least three positions that do not lie on one line.</source>
        <translation>Ne kadar doğru olduğu söylenemez: bunun için tek bir doğru üzerinde olmayan en az üç konum gerekir.</translation>
    </message>
    <message>
        <source>They fit the field to about %1 m.</source>
        <translation>Alana yaklaşık %1 m doğrulukla uyuyorlar.</translation>
    </message>
    <message>
        <source>They show on which side of the first row the field lies.</source>
        <translation>Alanın ilk sıranın hangi tarafında olduğunu gösteriyorlar.</translation>
    </message>
    <message>
        <source>UTM zone %1%2 (EPSG:%3).</source>
        <translation>UTM dilimi %1%2 (EPSG:%3).</translation>
    </message>
    <message>
        <source>The field's placement is not usable.</source>
        <translation>Alanın konumu kullanılamıyor.</translation>
    </message>
    <message>
        <source>Placed by hand, not by GPS.</source>
        <translation>GPS ile değil, elle yerleştirildi.</translation>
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
        <translation>K</translation>
    </message>
    <message>
        <source>Guide Me to Anomaly %1</source>
        <translation>Beni %1 numaralı anomaliye götür</translation>
    </message>
    <message>
        <source>Anomaly %1</source>
        <translation>Anomali %1</translation>
    </message>
    <message>
        <source>Anomaly %1 (%2)</source>
        <translation>Anomali %1 (%2)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Waiting for a position from the GPS receiver…</source>
        <translation>GPS alıcısından konum bekleniyor…</translation>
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
        <translation>kuzey</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>kuzeydoğu</translation>
    </message>
    <message>
        <source>east</source>
        <translation>doğu</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>güneydoğu</translation>
    </message>
    <message>
        <source>south</source>
        <translation>güney</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>güneybatı</translation>
    </message>
    <message>
        <source>west</source>
        <translation>batı</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>kuzeybatı</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>You are there, as far as the GPS can tell.</source>
        <translation>GPS&apos;in söyleyebildiği kadarıyla oradasınız.</translation>
    </message>
    <message>
        <source>No new GPS position for %1 s. Is the GPS receiver still connected and under open sky?</source>
        <translation>%1 sn&apos;dir yeni GPS konumu yok. GPS alıcısı hâlâ bağlı ve açık gökyüzü altında mı?</translation>
    </message>
    <message>
        <source>Last GPS position: %1 s ago</source>
        <translation>Son GPS konumu: %1 sn önce</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Bramelin3D Help</source>
        <translation>Bramelin3D Yardım</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Show the page shown before.</source>
        <translation>Önceki sayfayı göster.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Show the next page again.</source>
        <translation>Sonraki sayfayı yeniden göster.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Choose a file to save</source>
        <translation>Kaydedilecek dosyayı seçin</translation>
    </message>
    <message>
        <source>No Dataset selected</source>
        <translation>Veri kümesi seçilmedi</translation>
    </message>
    <message>
        <source>All Sensors</source>
        <translation>Tüm Sensörler</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensör</translation>
    </message>
    <message>
        <source>Unsaved Datasets</source>
        <translation>Kaydedilmemiş Veri Kümeleri</translation>
    </message>
    <message>
        <source>There seem to be unsaved datasets recorded during a previous session. Do you want to reload them?</source>
        <translation>Önceki bir oturumda kaydedilmiş, saklanmamış veri kümeleri var gibi görünüyor. Yeniden yüklemek ister misiniz?</translation>
    </message>
    <message>
        <source>PNG-Images (*.png)</source>
        <translation>PNG Resimleri (*.png)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Resmi Kaydet</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>Resim %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>3B Görünümü Yazdır</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open already.</source>
        <translation>&quot;%1&quot; zaten açık.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; to %2</source>
        <translation>&quot;%1&quot; kaydedildi: %2</translation>
    </message>
    <message>
        <source>Saved the 3D view to %1</source>
        <translation>3B görünüm kaydedildi: %1</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Yazıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>Printed &quot;%1&quot; to %2</source>
        <translation>&quot;%1&quot; yazdırıldı: %2</translation>
    </message>
    <message>
        <source>Recorded on %1 at %2</source>
        <translation>Kayıt: %1, saat %2</translation>
    </message>
    <message>
        <source>Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: %5</source>
        <translation>Alan %1 m enine, %2 m boyuna; %3 sıra, her biri %4 örnek; sensörler: %5</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Yazdırma tarihi: %1</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>Değer (alıcı birimi)</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Önizleme - %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will open when the recording window is closed.</source>
        <translation>&quot;%1&quot;, kayıt penceresi kapatıldığında açılacak.</translation>
    </message>
    <message>
        <source>Select a dataset to process first.</source>
        <translation>Önce işlenecek bir veri kümesi seçin.</translation>
    </message>
    <message>
        <source>Select a dataset for the report first.</source>
        <translation>Önce rapor için bir veri kümesi seçin.</translation>
    </message>
    <message>
        <source>Saved the profile to %1</source>
        <translation>Profil %1 konumuna kaydedildi</translation>
    </message>
    <message>
        <source>Print Profile</source>
        <translation>Profili yazdır</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map tiles are unavailable (no connection to %1). The walk and the anomalies are shown on a plain background.</source>
        <translation>Harita karoları kullanılamıyor (%1 ile bağlantı yok). Yürüyüş ve anomaliler düz bir arka plan üzerinde gösteriliyor.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End of row %1</source>
        <translation>%1. sıranın sonu</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Siz</translation>
    </message>
    <message>
        <source>The map cannot be shown.</source>
        <translation>Harita gösterilemiyor.</translation>
    </message>
    <message>
        <source>Its script %1 is missing. Install the program again, or install the Debian package libjs-leaflet.</source>
        <translation>Betiği %1 eksik. Programı yeniden kurun veya Debian paketi libjs-leaflet&apos;i kurun.</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>The map could not be loaded.</source>
        <translation>Harita yüklenemedi.</translation>
    </message>
    <message>
        <source>The map service %1 cannot be reached. The map needs a connection to the internet.</source>
        <translation>Harita hizmetine (%1) ulaşılamıyor. Harita için internet bağlantısı gerekir.</translation>
    </message>
    <message>
        <source>The recorded positions (degrees):</source>
        <translation>Kaydedilen konumlar (derece):</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>GPS Positions on the Map</source>
        <translation>Haritada GPS Konumları</translation>
    </message>
</context>
<context>
    <name>NameWidget</name>
    <message>
        <source>Please enter a name for the dataset.</source>
        <translation>Lütfen veri kümesi için bir ad girin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Dataset Name</source>
        <translation>Veri Kümesi Adı</translation>
    </message>
</context>
<context>
    <name>NavigationWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Görünümü Sıfırla</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>GÖRÜNÜM</translation>
    </message>
    <message>
        <source>TERRAIN</source>
        <translation>ARAZİ</translation>
    </message>
    <message>
        <source>Min and Max:</source>
        <translation>Min ve Maks:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Ölçek:</translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>IZGARA</translation>
    </message>
    <message>
        <source>Transluency:</source>
        <translation>Saydamlık:</translation>
    </message>
    <message>
        <source>Occlude:</source>
        <translation>Örtme:</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Background Color: </source>
        <translation>Arka Plan Rengi: </translation>
    </message>
    <message>
        <source>Colormap: </source>
        <translation>Renk Haritası: </translation>
    </message>
    <message>
        <source>Black Body Radiation</source>
        <translation>Kara Cisim Işıması</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri Tonlama</translation>
    </message>
    <message>
        <source>Use Shading?</source>
        <translation>Gölgelendirme kullanılsın mı?</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Tel Kafes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Filter discontinuity of magnetic field?</source>
        <translation>Manyetik alan süreksizliği filtrelensin mi?</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Offer the demo receiver (no hardware needed)</source>
        <translation>Demo alıcıyı sun (donanım gerekmez)</translation>
    </message>
    <message>
        <source>e.g. /dev/ttyUSB0 (empty: serial port number)</source>
        <translation>örn. /dev/ttyUSB0 (boş: seri bağlantı noktası numarası)</translation>
    </message>
    <message>
        <source>GPS device: </source>
        <translation>GPS aygıtı: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose the background colour of the 3D view.</source>
        <translation>3B görünümün arka plan rengini seç.</translation>
    </message>
    <message>
        <source>The colours of the values in the 3D view and the previews.</source>
        <translation>3B görünümde ve önizlemelerde değerlerin renkleri.</translation>
    </message>
    <message>
        <source>Light the landscape from the viewer, so slopes show.</source>
        <translation>Araziyi izleyici tarafından aydınlat, böylece eğimler görünür.</translation>
    </message>
    <message>
        <source>Draw the landscape as a net of lines instead of a surface.</source>
        <translation>Araziyi yüzey yerine çizgi ağı olarak çiz.</translation>
    </message>
    <message>
        <source>Remove the even slope between the field&apos;s corners, so that anomalies stand out.</source>
        <translation>Alanın köşeleri arasındaki düzgün eğimi kaldır, böylece anomaliler öne çıkar.</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>The serial port of the GPS receiver, chosen from the ports present or typed in.</source>
        <translation>GPS alıcısının seri portu; mevcut portlardan seçilir ya da elle yazılır.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>List the serial ports again, after plugging a receiver in.</source>
        <translation>Bir alıcı takıldıktan sonra seri portları yeniden listele.</translation>
    </message>
    <message>
        <source>GPS source: </source>
        <translation>GPS kaynağı: </translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seri bağlantı noktası</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>bu bilgisayardaki gpsd</translation>
    </message>
    <message>
        <source>Where positions come from: the receiver&apos;s serial port, or gpsd when it owns the receiver on this computer.</source>
        <translation>Konumların nereden geldiği: alıcının seri bağlantı noktasından ya da alıcıyı bu bilgisayarda gpsd yönetiyorsa gpsd&apos;den.</translation>
    </message>
</context>
<context>
    <name>PainterWidget</name>
    <message>
        <source>Connection Lost!</source>
        <translation>Bağlantı Koptu!</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensör</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>Alıcı kayboldu, yeniden bağlanılıyor…</translation>
    </message>
</context>
<context>
    <name>ProcessDialog</name>
    <message>
        <source>Process</source>
        <translation>İşle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Steps, applied from top to bottom</source>
        <translation>Adımlar, yukarıdan aşağıya uygulanır</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Önce</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Remove spikes</source>
        <translation>Sıçramaları kaldır</translation>
    </message>
    <message>
        <source>Level rows (destripe)</source>
        <translation>Sıraları eşitle (şerit giderme)</translation>
    </message>
    <message>
        <source>Clip extremes</source>
        <translation>Uç değerleri kırp</translation>
    </message>
    <message>
        <source>Remove trend</source>
        <translation>Eğilimi kaldır</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Yumuşat</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Ara değerle</translation>
    </message>
    <message>
        <source>A value that stands out from its neighbours along the row by far more than the noise is replaced by the median around it.</source>
        <translation>Sıra boyunca komşularından gürültüden çok daha fazla ayrılan bir değer, çevresinin medyanıyla değiştirilir.</translation>
    </message>
    <message>
        <source>Threshold (times the noise):</source>
        <translation>Eşik (gürültünün katı):</translation>
    </message>
    <message>
        <source>Every row is brought to the common level by its median, so that rows walked at different levels match.</source>
        <translation>Her sıra medyanıyla ortak seviyeye getirilir; böylece farklı seviyelerde yürünen sıralar birbirini tutar.</translation>
    </message>
    <message>
        <source>Values beyond the mean plus or minus k standard deviations are set to that bound.</source>
        <translation>Ortalamanın artı veya eksi k standart sapma ötesindeki değerler o sınıra çekilir.</translation>
    </message>
    <message>
        <source>k (standard deviations):</source>
        <translation>k (standart sapma):</translation>
    </message>
    <message>
        <source>The plane fitted over the field is taken off; the mean stays.</source>
        <translation>Alana uydurulan düzlem çıkarılır; ortalama aynı kalır.</translation>
    </message>
    <message>
        <source>Gaussian low-pass over the field.</source>
        <translation>Alan üzerinde Gauss alçak geçiren süzgeç.</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Yarıçap:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>A finer grid: more samples along each row and more rows across the field.</source>
        <translation>Daha ince bir ızgara: her sıra boyunca daha çok örnek ve alan boyunca daha çok sıra.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Çift doğrusal</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Kübik</translation>
    </message>
    <message>
        <source>Along each row:</source>
        <translation>Her sıra boyunca:</translation>
    </message>
    <message>
        <source>Across the rows:</source>
        <translation>Sıralar boyunca (enine):</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Yöntem:</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Hesaplanıyor…</translation>
    </message>
    <message>
        <source>No step is switched on.</source>
        <translation>Hiçbir adım açık değil.</translation>
    </message>
    <message>
        <source>%1 rows × %2 samples</source>
        <translation>%1 sıra × %2 örnek</translation>
    </message>
    <message>
        <source>Spikes replaced: %1</source>
        <translation>Değiştirilen sıçramalar: %1</translation>
    </message>
    <message>
        <source>Values clipped: %1</source>
        <translation>Kırpılan değerler: %1</translation>
    </message>
    <message>
        <source>Values that were no number replaced: %1</source>
        <translation>Sayı olmayan ve değiştirilen değerler: %1</translation>
    </message>
    <message>
        <source>%1 (processed)</source>
        <translation>%1 (işlenmiş)</translation>
    </message>
    <message>
        <source>Align zig-zag rows (destagger)</source>
        <translation>Zikzak sıraları hizala (kaydırma)</translation>
    </message>
    <message>
        <source>The probe&apos;s reading lags behind the place it is stored for, so in a zig-zag walk the rows walked one way and the other show each object apart. They are shifted half the distance each way. A parallel walk needs no shift.</source>
        <translation>Sondanın okuması kaydedildiği yerin gerisinde kalır; bu yüzden zikzak yürüyüşte gidişte ve dönüşte yürünen sıralar her nesneyi birbirinden kaymış gösterir. Sıralar bu kaymanın yarısı kadar iki yöne kaydırılır. Paralel yürüyüş kaydırma gerektirmez.</translation>
    </message>
    <message>
        <source>Estimate from the data</source>
        <translation>Verilerden tahmin et</translation>
    </message>
    <message>
        <source>Shift (samples):</source>
        <translation>Kaydırma (örnek):</translation>
    </message>
    <message>
        <source>Destagger: the rows were all walked one way, so nothing was shifted.</source>
        <translation>Kaydırma: Tüm sıralar aynı yönde yüründü, bu yüzden hiçbir şey kaydırılmadı.</translation>
    </message>
    <message>
        <source>Destagger: the rows show nothing to match; nothing was shifted.</source>
        <translation>Kaydırma: Sıralarda eşleştirilecek bir şey yok; hiçbir şey kaydırılmadı.</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm) estimated</source>
        <translation>Kaydırma: %1 örnek (%2 cm) tahmin edildi</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm)</source>
        <translation>Kaydırma: %1 örnek (%2 cm)</translation>
    </message>
</context>
<context>
    <name>ProcessingChain</name>
    <message>
        <source>Interpolating would give %1 samples per row; a dataset holds at most %2.</source>
        <translation>Ara değerleme sıra başına %1 örnek verirdi; bir veri kümesi en çok %2 tutar.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 rows; a dataset holds at most %2.</source>
        <translation>Ara değerleme %1 sıra verirdi; bir veri kümesi en çok %2 tutar.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 cells; a dataset holds at most %2.</source>
        <translation>Ara değerleme %1 hücre verirdi; bir veri kümesi en çok %2 tutar.</translation>
    </message>
    <message>
        <source>The dataset holds no values to process (%1 rows of %2 samples for %3 sensors).</source>
        <translation>Veri kümesinde işlenecek değer yok (%3 sensör için %2 örneklik %1 sıra).</translation>
    </message>
</context>
<context>
    <name>ProcessingStep</name>
    <message>
        <source>No processing step given.</source>
        <translation>İşleme adımı verilmedi.</translation>
    </message>
    <message>
        <source>Unknown processing step &quot;%1&quot;.</source>
        <translation>Bilinmeyen işleme adımı “%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs factors along x across the rows, each from 1 to %2, such as 2x1.</source>
        <translation>“%1” sıralar boyunca x enine çarpanlar ister, her biri 1 ile %2 arasında, örneğin 2x1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no value.</source>
        <translation>“%1” değer almaz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one value.</source>
        <translation>“%1” tek bir değer alır.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; must be a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>“%1” değeri %2 ile %3 arasında bir sayı olmalı, “%4” değil.</translation>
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
        <translation>Aygıt Bilgisi: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Pil: </translation>
    </message>
</context>
<context>
    <name>MissedRowsDialog</name>
    <message>
        <source>Walk row %1 again</source>
        <translation>%1. sırayı yeniden yürü</translation>
    </message>
    <message>
        <source>Rows may have been missed</source>
        <translation>Bazı sıralar kaçırılmış olabilir</translation>
    </message>
    <message>
        <source>The link to the probe was lost for %1 s during row %2. Rows finished meanwhile were not recorded, and later rows would be placed in the wrong rows of the field.</source>
        <translation>Sondayla bağlantı %2. sıra sırasında %1 sn boyunca koptu. Bu sürede biten sıralar kaydedilmedi ve sonraki sıralar alanda yanlış yerlere konurdu.</translation>
    </message>
    <message>
        <source>Row being walked now (estimated from the time away):</source>
        <translation>Şu anda yürünen sıra (kopukluk süresinden tahmin edildi):</translation>
    </message>
    <message>
        <source>Marked rows keep their place in the field, flat and without measured values, and recording goes on with the next row. Walking again drops what was collected of row %1; go back to its start and walk it in its direction.</source>
        <translation>İşaretlenen sıralar alandaki yerlerini ölçüm değeri olmadan, düz olarak korur ve kayıt bir sonraki sırayla sürer. Yeniden yürümek %1. sıradan toplananları siler; sıranın başına dönün ve onu kendi yönünde yürüyün.</translation>
    </message>
    <message>
        <source>Mark row %1 as unknown</source>
        <translation>%1. sırayı bilinmiyor olarak işaretle</translation>
    </message>
    <message>
        <source>Mark rows %1 to %2 as unknown</source>
        <translation>%1 ile %2 arasındaki sıraları bilinmiyor olarak işaretle</translation>
    </message>
</context>
<context>
    <name>RecordingWindow</name>
    <message>
        <source>Record Dataset</source>
        <translation>Veri Kümesi Ölç</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ölçüme Başla</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Algıla</translation>
    </message>
    <message>
        <source>Change Row</source>
        <translation>Sıra Değiştir</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>width</source>
        <translation>genişlik</translation>
    </message>
    <message>
        <source>height</source>
        <translation>uzunluk</translation>
    </message>
    <message>
        <source>Walking Direction</source>
        <translation>Yürüme Yönü</translation>
    </message>
    <message>
        <source>Show Sensor Values</source>
        <translation>Sensör Değerlerini Göster</translation>
    </message>
    <message>
        <source>Show Field Preview</source>
        <translation>Alan Önizlemesini Göster</translation>
    </message>
    <message>
        <source>Show Field Frequency</source>
        <translation>Alan Frekansını Göster</translation>
    </message>
    <message>
        <source>Current Row: -</source>
        <translation>Geçerli Sıra: -</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Bağlı Değil</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish connection
Error: </source>
        <translation>Bağlantı kurulamadı
Hata: </translation>
    </message>
    <message>
        <source>Check if the device is reachable. Do you want to try it again?</source>
        <translation>Aygıtın erişilebilir olup olmadığını denetleyin. Yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Current Row: 1</source>
        <translation>Geçerli Sıra: 1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>The first row has only %1 samples and was not kept. Please walk it again.</source>
        <translation>İlk sırada yalnızca %1 ölçüm var ve alınmadı. Lütfen o sırayı yeniden yürüyün.</translation>
    </message>
    <message>
        <source>Current Row:</source>
        <translation>Geçerli Sıra:</translation>
    </message>
    <message>
        <source>Dataset</source>
        <translation>VeriKümesi</translation>
    </message>
    <message>
        <source>Abort?</source>
        <translation>İptal edilsin mi?</translation>
    </message>
    <message>
        <source>The current meauserment is still in progress and not saved.
Do you really want to abort?</source>
        <translation>Geçerli ölçüm hâlâ sürüyor ve kaydedilmedi.
Gerçekten iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The first row was too short to keep; nothing was recorded.</source>
        <translation>İlk sıra alınamayacak kadar kısaydı; hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>End the row just walked.</source>
        <translation>Az önce yürünen sırayı bitir.</translation>
    </message>
    <message>
        <source>Pause first, then change the row.</source>
        <translation>Önce duraklatın, sonra sırayı değiştirin.</translation>
    </message>
    <message>
        <source>Row %1 has only %2 samples and was stretched to %3.</source>
        <translation>%1. sırada yalnızca %2 örnek var; %3 örneğe uzatıldı.</translation>
    </message>
    <message>
        <source>The walk so far could not be kept in %1: %2</source>
        <translation>Şimdiye kadarki yürüyüş %1 içinde saklanamadı: %2</translation>
    </message>
    <message>
        <source>Nothing was recorded: the receiver sent no valid values during this walk (%1 frames lost or damaged).</source>
        <translation>Hiçbir şey kaydedilmedi: alıcı bu yürüyüş boyunca geçerli değer göndermedi (%1 çerçeve kayıp veya bozuk).</translation>
    </message>
    <message>
        <source>Nothing was recorded: the probe did not measure during this walk.</source>
        <translation>Hiçbir şey kaydedilmedi: sonda bu yürüyüş boyunca ölçüm yapmadı.</translation>
    </message>
    <message>
        <source>Nothing was recorded: no values were collected. Press Detect to collect values while walking.</source>
        <translation>Hiçbir şey kaydedilmedi: değer toplanmadı. Yürürken değer toplamak için Algıla&apos;ya basın.</translation>
    </message>
    <message>
        <source>No GPS position at this point: the receiver gave none in the last second.</source>
        <translation>Bu noktada GPS konumu yok: alıcı son bir saniyede konum vermedi.</translation>
    </message>
    <message>
        <source>The link is lost; end the row once it is back.</source>
        <translation>Bağlantı koptu; bağlantı geri gelince sırayı bitirin.</translation>
    </message>
    <message>
        <source>Row %1 is marked unknown.</source>
        <translation>%1. sıra bilinmiyor olarak işaretlendi.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are marked unknown.</source>
        <translation>%1 ile %2 arasındaki sıralar bilinmiyor olarak işaretlendi.</translation>
    </message>
    <message>
        <source>Recording goes on with row %1 when the probe starts it.</source>
        <translation>Kayıt, sonda %1. sıraya başladığında sürer.</translation>
    </message>
    <message>
        <source>Walk row %1 from its start and press Resume there.</source>
        <translation>%1. sırayı başından yürüyün ve orada Devam düğmesine basın.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1 and walk it again.</source>
        <translation>%1. sıranın başına dönün ve sırayı yeniden yürüyün.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1, press Resume there and walk it again.</source>
        <translation>%1. sıranın başına dönün, orada Devam düğmesine basın ve sırayı yeniden yürüyün.</translation>
    </message>
    <message>
        <source>Walk last row again</source>
        <translation>Son sırayı yeniden yürü</translation>
    </message>
    <message>
        <source>its level departs from the rows beside it</source>
        <translation>düzeyi yanındaki sıralardan farklı</translation>
    </message>
    <message>
        <source>it is much noisier than the walk</source>
        <translation>yürüyüşün geri kalanından çok daha gürültülü</translation>
    </message>
    <message>
        <source>it has spikes</source>
        <translation>sivri değerler içeriyor</translation>
    </message>
    <message>
        <source>it was walked short and stretched</source>
        <translation>kısa yüründü ve uzatıldı</translation>
    </message>
    <message>
        <source>many frames were lost while it was walked</source>
        <translation>yürünürken çok sayıda ölçüm kayboldu</translation>
    </message>
    <message>
        <source>Row %1 stands out: %2.</source>
        <translation>%1. sıra göze çarpıyor: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start and walk it again.</source>
        <translation>%1. sıra silindi. Başına dönün ve sırayı yeniden yürüyün.</translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start, press Resume there and walk it again.</source>
        <translation>%1. sıra silindi. Başına dönün, orada Devam düğmesine basın ve sırayı yeniden yürüyün.</translation>
    </message>
</context>
<context>
    <name>SerialConnection</name>
    <message>
        <source>Could not open a device.
Make sure there is a receiver plugged in.</source>
        <translation>Hiçbir aygıt açılamadı.
Bir alıcının takılı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Could not open device %1. Error:</source>
        <translation>%1 numaralı aygıt açılamadı. Hata:</translation>
    </message>
    <message>
        <source>Could not set baud rate!</source>
        <translation>Baud hızı ayarlanamadı!</translation>
    </message>
    <message>
        <source>Could not set characteristics!</source>
        <translation>Hat ayarları yapılamadı!</translation>
    </message>
    <message>
        <source>Could not send serial request!</source>
        <translation>Seri istek gönderilemedi!</translation>
    </message>
    <message>
        <source>Could not retrieve serial!</source>
        <translation>Aygıt yanıtı alınamadı!</translation>
    </message>
    <message>
        <source>Could not connect to sender!</source>
        <translation>Vericiye bağlanılamadı!</translation>
    </message>
</context>
<context>
    <name>Simplified2DView</name>
    <message>
        <source>Simplified 2D View - %1</source>
        <translation>Basitleştirilmiş 2B Görünüm - %1</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>Basitleştirilmiş 2B Görünüm</translation>
    </message>
    <message>
        <source>Beyond the usual range (receiver units)</source>
        <translation>Olağan aralığın dışında (alıcı birimi)</translation>
    </message>
    <message>
        <source>No anomalies found</source>
        <translation>Anomali bulunamadı</translation>
    </message>
</context>
<context>
    <name>SoilButtonWidget</name>
    <message>
        <source>Soil Type: </source>
        <translation>Toprak Türü: </translation>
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
        <translation>bağlı değil</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>bağlanıyor...</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>bağlı</translation>
    </message>
    <message>
        <source>connection to the probe lost</source>
        <translation>sonda ile bağlantı koptu</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>Alıcı kayboldu, yeniden bağlanılıyor…</translation>
    </message>
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating Landscape</source>
        <translation>Arazi Oluşturuluyor</translation>
    </message>
    <message>
        <source>An internal error occured. Couldn&apos;t create Data from source.
</source>
        <translation>İç hata oluştu. Kaynaktan veri oluşturulamadı.
</translation>
    </message>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>3B Arazi Oluşturuluyor</translation>
    </message>
</context>
<context>
    <name>WalkingDirectionWidget</name>
    <message>
        <source>Zig-zag: every second row is walked back.</source>
        <translation>Zikzak: her ikinci sıra geri yönde yürünür.</translation>
    </message>
    <message>
        <source>Parallel: every row is walked the same way.</source>
        <translation>Paralel: her sıra aynı yönde yürünür.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>%1 pages</source>
        <translation>%1 sayfa</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Add the 3D view as it is on screen</source>
        <translation>3B görünümü ekrandaki haliyle ekle</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Kâğıt:</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Rapor hazırlanıyor…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF kaydet…</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Rapor %1 dosyasına kaydedildi</translation>
    </message>
    <message>
        <source>Survey Report</source>
        <translation>Tarama Raporu</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 yazılıyor…</translation>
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
        <translation>3B görünüm</translation>
    </message>
    <message>
        <source>Across, m</source>
        <translation>Enine, m</translation>
    </message>
    <message>
        <source>Along, m</source>
        <translation>Boyuna, m</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomaliler</translation>
    </message>
    <message>
        <source>Anomalies (continued)</source>
        <translation>Anomaliler (devamı)</translation>
    </message>
    <message>
        <source>Circles: the anomalies, numbered strongest first, as large as the area where they keep half their strength. Colours span the 2nd to the 98th percentile of the values.</source>
        <translation>Daireler: en güçlüden başlayarak numaralanan anomaliler; büyüklükleri, güçlerinin yarısını koruyan alan kadardır. Renkler değerlerin 2. ile 98. yüzdelik dilimi arasını kapsar.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Easting, m</source>
        <translation>Doğu, m</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Made with Bramelin3D on %1</source>
        <translation>Bramelin3D ile %1 tarihinde hazırlandı</translation>
    </message>
    <message>
        <source>N</source>
        <translation>K</translation>
    </message>
    <message>
        <source>No anomaly stands out from the noise.</source>
        <translation>Hiçbir anomali gürültüden ayrılmıyor.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>North up. UTM zone %1%2 on WGS 84 (EPSG:%3), easting and northing in metres at the bottom and left; latitude and longitude in degrees at the top and right.</source>
        <translation>Kuzey yukarıda. WGS 84 üzerinde UTM dilimi %1%2 (EPSG:%3); doğu ve kuzey değerleri metre olarak altta ve solda, enlem ve boylam derece olarak üstte ve sağda.</translation>
    </message>
    <message>
        <source>Northing, m</source>
        <translation>Kuzey, m</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Radius, m</source>
        <translation>Yarıçap, m</translation>
    </message>
    <message>
        <source>Strength, %1</source>
        <translation>Güç, %1</translation>
    </message>
    <message>
        <source>Strongest first. Strength: how far the values lie above (+) or below (−) the ground&apos;s level, in %1. Latitude and longitude on WGS 84; easting and northing in the plan&apos;s UTM zone; across and along: metres in the field from the edge of the first grid row and its start; radius: where the anomaly keeps half its strength.</source>
        <translation>En güçlü önce. Güç: değerlerin zemin düzeyinin ne kadar üstünde (+) ya da altında (−) olduğu, %1 cinsinden. Enlem ve boylam WGS 84 üzerinde; doğu ve kuzey değerleri planın UTM diliminde; enine ve boyuna: tarlada ilk ızgara sırasının kenarından ve başlangıcından metre; yarıçap: anomalinin gücünün yarısını koruduğu yer.</translation>
    </message>
    <message>
        <source>Survey report</source>
        <translation>Tarama raporu</translation>
    </message>
    <message>
        <source>The 3D view as it was on screen.</source>
        <translation>Ekranda göründüğü haliyle 3B görünüm.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Without GPS positions the plan is drawn in field metres: across the rows to the right, along them upwards. It is not turned to north.</source>
        <translation>GPS konumları olmadan plan tarla metresiyle çizilir: sıraların enine sağa, boyuna yukarı. Kuzeye göre döndürülmemiştir.</translation>
    </message>
    <message>
        <source>across, m</source>
        <translation>enine, m</translation>
    </message>
    <message>
        <source>along, m</source>
        <translation>boyuna, m</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>PDF yazıcısı başlatılamadı</translation>
    </message>
    <message>
        <source>the PDF writer could not start a new page</source>
        <translation>PDF yazıcısı yeni sayfa başlatamadı</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>PDF yazıcısı başarısız oldu</translation>
    </message>
</context>
<context>
    <name>ReportSource</name>
    <message>
        <source>%1 (root mean square of the fit)</source>
        <translation>%1 (uyumun karesel ortalaması)</translation>
    </message>
    <message>
        <source>%1 across the rows, %2 along them</source>
        <translation>sıraların enine %1, boyuna %2</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 rows of %2 samples</source>
        <translation>%2 örnekli %1 sıra</translation>
    </message>
    <message>
        <source>%1, starting at %2</source>
        <translation>%1, başlangıç %2</translation>
    </message>
    <message>
        <source>%1; sensors: %2</source>
        <translation>%1; sensör sayısı: %2</translation>
    </message>
    <message>
        <source>%1° %2, %3° %4 (centre); UTM zone %5%6</source>
        <translation>%1° %2, %3° %4 (merkez); UTM dilimi %5%6</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Doğruluk</translation>
    </message>
    <message>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Tarla</translation>
    </message>
    <message>
        <source>Georeference</source>
        <translation>Coğrafi konum</translation>
    </message>
    <message>
        <source>Mean of the sensors (receiver units)</source>
        <translation>Sensörlerin ortalaması (alıcı birimleri)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Place on Earth</source>
        <translation>Yeryüzündeki yeri</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Sıralar</translation>
    </message>
    <message>
        <source>S</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Side of the rows</source>
        <translation>Sıraların yanı</translation>
    </message>
    <message>
        <source>The GPS positions span %1 % of the field size entered; the plan follows the positions.</source>
        <translation>GPS konumları girilen tarla boyutunun %%1 kadarını kaplıyor; plan konumlara uyar.</translation>
    </message>
    <message>
        <source>The walk has no GPS positions; the plan is drawn in field metres.</source>
        <translation>Yürüyüşün GPS konumu yok; plan tarla metresiyle çizildi.</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>Değer (alıcı birimleri)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Walked</source>
        <translation>Yürünen</translation>
    </message>
    <message>
        <source>Walking pattern</source>
        <translation>Yürüyüş düzeni</translation>
    </message>
    <message>
        <source>fitted to the GPS positions taken during the walk: %1 of %2 used, %3 left out as gross errors</source>
        <translation>yürüyüş sırasında alınan GPS konumlarına uyduruldu: %2 konumdan %1 kullanıldı, %3 kaba hata olarak dışarıda bırakıldı</translation>
    </message>
    <message>
        <source>no processing steps are recorded with the dataset</source>
        <translation>veri kümesiyle birlikte kayıtlı işleme adımı yok</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>not known: no usable GPS positions</source>
        <translation>bilinmiyor: kullanılabilir GPS konumu yok</translation>
    </message>
    <message>
        <source>not known: the positions are too few or all on one line</source>
        <translation>bilinmiyor: konumlar çok az ya da hepsi bir doğru üzerinde</translation>
    </message>
    <message>
        <source>parallel, starting at %1</source>
        <translation>paralel, %1 başlayarak</translation>
    </message>
    <message>
        <source>receiver units</source>
        <translation>alıcı birimleri</translation>
    </message>
    <message>
        <source>shown by the GPS positions</source>
        <translation>GPS konumlarıyla gösterildi</translation>
    </message>
    <message>
        <source>taken from the walking direction: the positions leave it open</source>
        <translation>yürüyüş yönünden alındı: konumlar bunu açık bırakıyor</translation>
    </message>
    <message>
        <source>the bottom left corner</source>
        <translation>sol alt köşeden</translation>
    </message>
    <message>
        <source>the bottom right corner</source>
        <translation>sağ alt köşeden</translation>
    </message>
    <message>
        <source>the top left corner</source>
        <translation>sol üst köşeden</translation>
    </message>
    <message>
        <source>the top right corner</source>
        <translation>sağ üst köşeden</translation>
    </message>
    <message>
        <source>type 1 (rows 0.9 m apart)</source>
        <translation>tip 1 (sıralar arası 0,9 m)</translation>
    </message>
    <message>
        <source>type 2 (rows 1.8 m apart)</source>
        <translation>tip 2 (sıralar arası 1,8 m)</translation>
    </message>
    <message>
        <source>zig-zag, starting at %1</source>
        <translation>zikzak, %1 başlayarak</translation>
    </message>
</context>
<context>
    <name>SitePlacement</name>
    <message>
        <source>unknown placement "%1"</source>
        <translation>bilinmeyen yerleştirme "%1"</translation>
    </message>
    <message>
        <source>a placement beside another member does not name it</source>
        <translation>başka bir üyenin yanına yerleştirme o üyeyi belirtmiyor</translation>
    </message>
    <message>
        <source>unknown side "%1"</source>
        <translation>bilinmeyen yön "%1"</translation>
    </message>
    <message>
        <source>a corner placement needs latitude, longitude and heading</source>
        <translation>köşeden yerleştirme için enlem, boylam ve yön gerekir</translation>
    </message>
    <message>
        <source>not placed</source>
        <translation>yerleştirilmedi</translation>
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
        <translation>elle: %1 alanının doğusunda</translation>
    </message>
    <message>
        <source>by hand: north of %1</source>
        <translation>elle: %1 alanının kuzeyinde</translation>
    </message>
    <message>
        <source>by hand: west of %1</source>
        <translation>elle: %1 alanının batısında</translation>
    </message>
    <message>
        <source>by hand: south of %1</source>
        <translation>elle: %1 alanının güneyinde</translation>
    </message>
    <message>
        <source>by hand: corner %1, %2, heading %3°</source>
        <translation>elle: köşe %1, %2, yön %3°</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Could not open the site %1: %2</source>
        <translation>%1 sahası açılamadı: %2</translation>
    </message>
    <message>
        <source>the file is too large for a site file.</source>
        <translation>dosya bir saha dosyası için fazla büyük.</translation>
    </message>
    <message>
        <source>it is not a site file (%1).</source>
        <translation>bu bir saha dosyası değil (%1).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>JSON nesnesi yok</translation>
    </message>
    <message>
        <source>it is not a site file (no format version).</source>
        <translation>bu bir saha dosyası değil (biçim sürümü yok).</translation>
    </message>
    <message>
        <source>it is written in format %1; this version reads format %2.</source>
        <translation>%1 biçiminde yazılmış; bu sürüm %2 biçimini okur.</translation>
    </message>
    <message>
        <source>it has more than %1 members.</source>
        <translation>%1 üyeden fazlası var.</translation>
    </message>
    <message>
        <source>the cell size is not a length.</source>
        <translation>hücre boyutu bir uzunluk değil.</translation>
    </message>
    <message>
        <source>member %1 has no path.</source>
        <translation>%1. üyenin yolu yok.</translation>
    </message>
    <message>
        <source>%1 is a member twice.</source>
        <translation>%1 iki kez üye.</translation>
    </message>
    <message>
        <source>member %1: %2.</source>
        <translation>üye %1: %2.</translation>
    </message>
    <message>
        <source>Could not save the site %1: %2</source>
        <translation>%1 sahası kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>A site holds at most %1 members.</source>
        <translation>Bir sahada en fazla %1 üye olabilir.</translation>
    </message>
    <message>
        <source>%1 is already a member of the site.</source>
        <translation>%1 zaten sahanın üyesi.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>%1 has no values.</source>
        <translation>%1 içinde değer yok.</translation>
    </message>
    <message>
        <source>%1 is not placed.</source>
        <translation>%1 yerleştirilmedi.</translation>
    </message>
    <message>
        <source>%1 cannot be placed by GPS: %2</source>
        <translation>%1 GPS ile yerleştirilemiyor: %2</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not a member.</source>
        <translation>%1, üye olmayan %2 alanının yanına yerleştirilmiş.</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not placed.</source>
        <translation>%1, yerleştirilmemiş olan %2 alanının yanına yerleştirilmiş.</translation>
    </message>
    <message>
        <source>%1: the corner placement is not usable.</source>
        <translation>%1: köşeden yerleştirme kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>SiteMosaic</name>
    <message>
        <source>No member of the site is placed.</source>
        <translation>Sahanın hiçbir üyesi yerleştirilmedi.</translation>
    </message>
    <message>
        <source>The members of the site lie more than %1 km apart.</source>
        <translation>Sahanın üyeleri birbirinden %1 km'den fazla uzakta.</translation>
    </message>
    <message>
        <source>The mosaic would have %1 × %2 cells, more than it can hold: choose cells of at least %3 m.</source>
        <translation>Mozaik %1 × %2 hücreden oluşurdu, bu alabileceğinden fazla: en az %3 m'lik hücreler seçin.</translation>
    </message>
    <message>
        <source>%1 has no area on the ground.</source>
        <translation>%1 alanının zeminde bir yüzeyi yok.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>SitePanel</name>
    <message>
        <source>Sites (*.b3dsite)</source>
        <translation>Sahalar (*.b3dsite)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Üye</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>Offset added to the member's values to match the others</source>
        <translation>Üyenin değerlerine diğerleriyle uyması için eklenen fark</translation>
    </message>
    <message>
        <source>Level automatically</source>
        <translation>Otomatik düzeyle</translation>
    </message>
    <message>
        <source>Solve each member's level offset from where members overlap or touch; off keeps the offsets as they are</source>
        <translation>Her üyenin düzey farkını üyelerin örtüştüğü veya birleştiği yerlerden hesapla; kapalıyken farklar olduğu gibi kalır</translation>
    </message>
    <message>
        <source>Hold Level</source>
        <translation>Düzeyi Sabitle</translation>
    </message>
    <message>
        <source>Keep the chosen member at its level; the others are matched to it</source>
        <translation>Seçilen üye düzeyini korur; diğerleri ona uydurulur</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Üstte</translation>
    </message>
    <message>
        <source>Where the chosen member overlaps others, show its values</source>
        <translation>Seçilen üyenin diğerleriyle örtüştüğü yerde onun değerlerini göster</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Take the chosen member out of the site; its file stays</source>
        <translation>Seçilen üyeyi sahadan çıkar; dosyası yerinde kalır</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>New Site…</source>
        <translation>Yeni Saha…</translation>
    </message>
    <message>
        <source>Open Site…</source>
        <translation>Saha Aç…</translation>
    </message>
    <message>
        <source>Add to Site…</source>
        <translation>Sahaya Ekle…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Saha</translation>
    </message>
    <message>
        <source>New Site</source>
        <translation>Yeni Saha</translation>
    </message>
    <message>
        <source>Open Site</source>
        <translation>Saha Aç</translation>
    </message>
    <message>
        <source>Add to Site</source>
        <translation>Sahaya Ekle</translation>
    </message>
    <message>
        <source>Datasets (*.b3d)</source>
        <translation>Veri kümeleri (*.b3d)</translation>
    </message>
    <message>
        <source>Mosaic as GeoTIFF (*.tif *.tiff)</source>
        <translation>GeoTIFF olarak mozaik (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Site</source>
        <translation>Sahayı Dışa Aktar</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>%1 dosyasının türü bilinmiyor. .geojson, .kml, .gpx, .gpkg, .csv veya .tif ile biten bir ad seçin.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Yazıldı: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 yazılamadı.

%2</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>Açık saha yok.</translation>
    </message>
    <message>
        <source>%1 rows × %2, %3 × %4 m</source>
        <translation>%1 sıra × %2, %3 × %4 m</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (sabit)</translation>
    </message>
    <message>
        <source>%1 (on top)</source>
        <translation>%1 (üstte)</translation>
    </message>
    <message>
        <source>%1 members · mosaic %2 × %3 cells of %4 m, UTM zone %5 · %6 anomalies</source>
        <translation>%1 üye · %4 m'lik %2 × %3 hücreli mozaik, UTM dilimi %5 · %6 anomali</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 üye</translation>
    </message>
</context>
<context>
    <name>SiteMapWidget</name>
    <message>
        <source>%1 m east, %2 m north</source>
        <translation>%1 m doğu, %2 m kuzey</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>değer %1</translation>
    </message>
    <message>
        <source>not surveyed</source>
        <translation>taranmadı</translation>
    </message>
    <message>
        <source>%1 · %2 · %3, %4</source>
        <translation>%1 · %2 · %3, %4</translation>
    </message>
    <message>
        <source>No member of the site is placed.</source>
        <translation>Sahanın hiçbir üyesi yerleştirilmedi.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>K</translation>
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
        <translation>alıcı birimi</translation>
    </message>
</context>
<context>
    <name>QualityPanel</name>
    <message>
        <source>Bars: noise of each row. Line: its level against the rows walked the same way beside it. Rows that stand out in orange.</source>
        <translation>Çubuklar: her sıranın gürültüsü. Çizgi: aynı yönde yürünen komşu sıralara göre düzeyi. Göze batan sıralar turuncu.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Why it stands out</source>
        <translation>Göze batma nedeni</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Gürültü</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>level</source>
        <translation>düzey</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>gürültü</translation>
    </message>
    <message>
        <source>spikes: %1</source>
        <translation>sıçramalar: %1</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>uzatılmış</translation>
    </message>
    <message>
        <source>frames lost</source>
        <translation>kayıp çerçeveler</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Measuring the rows…</source>
        <translation>Sıralar ölçülüyor…</translation>
    </message>
    <message>
        <source>No dataset shown.</source>
        <translation>Gösterilen veri kümesi yok.</translation>
    </message>
    <message>
        <source>The dataset has no rows.</source>
        <translation>Veri kümesinde sıra yok.</translation>
    </message>
    <message>
        <source>Noise of a row: %1 (in the dataset&apos;s units). Rows that stand out: %2 of %3.</source>
        <translation>Bir sıranın gürültüsü: %1 (veri kümesinin biriminde). Göze batan sıralar: %3 sıradan %2.</translation>
    </message>
</context>
<context>
    <name>QualityChart</name>
    <message>
        <source>No rows</source>
        <translation>Sıra yok</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>sıralar</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>The line lies outside the field.</source>
        <translation>Çizgi alanın dışında.</translation>
    </message>
    <message>
        <source>metres along the line</source>
        <translation>çizgi boyunca metre</translation>
    </message>
    <message>
        <source>value (dataset units)</source>
        <translation>değer (veri kümesi birimi)</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>ortalama</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>sensör %1</translation>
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
        <translation>Görüntüyü kaydet…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Row %1, along its whole length</source>
        <translation>Sıra %1, tüm uzunluğu boyunca</translation>
    </message>
    <message>
        <source>(%1 m across, %2 m along)</source>
        <translation>(%1 m enine, %2 m boyuna)</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 m long</source>
        <translation>%1 noktasından %2 noktasına, %3 m uzunluğunda</translation>
    </message>
</context>
</TS>
