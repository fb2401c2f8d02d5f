<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <source>The dataset is not yet saved to disk. Do you relly want to proceed?</source>
        <translation>Veri kümesi henüz diske kaydedilmedi. Gerçekten devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>Dosya açılamadı!</translation>
    </message>
    <message>
        <source>The selected File doesn&apos;t seem
to have the appropriate type.</source>
        <translation>Seçilen dosya uygun türde
görünmüyor.</translation>
    </message>
    <message>
        <source>Not all data could be written; the disk may be full.</source>
        <translation>Verilerin tümü yazılamadı; disk dolu olabilir.</translation>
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
    <name>GUI</name>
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
        <source>Print 3D-View</source>
        <translation>3B Görünümü Yazdır</translation>
    </message>
    <message>
        <source>Save 3D-View to File</source>
        <translation>3B Görünümü Dosyaya Kaydet</translation>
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
</context>
<context>
    <name>MainWidget</name>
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
        <source>Device Info: </source>
        <translation>Aygıt Bilgisi: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Pil: </translation>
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
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>3B Arazi Oluşturuluyor</translation>
    </message>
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
</context>
</TS>
