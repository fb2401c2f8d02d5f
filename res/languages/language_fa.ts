<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AnomalyExport</name>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL نویسندهٔ %1 ندارد.</translation>
    </message>
    <message>
        <source>Anomaly %1: strength %2, radius %3 m</source>
        <translation>ناهنجاری %1: شدت %2، شعاع %3 متر</translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson *.json)</source>
        <translation>GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>GPX waypoints for a handheld GPS (*.gpx)</source>
        <translation>نقاط مسیر GPX برای GPS دستی (*.gpx)</translation>
    </message>
    <message>
        <source>GeoPackage (*.gpkg)</source>
        <translation>GeoPackage (*.gpkg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>جدول CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unknown file type &quot;%1&quot;: use .geojson, .kml, .gpx, .gpkg or .csv.</source>
        <translation>نوع پرونده «%1» ناشناخته است: از ‎.geojson، ‎.kml، ‎.gpx، ‎.gpkg یا ‎.csv استفاده کنید.</translation>
    </message>
    <message>
        <source>%1 files need places, but the dataset is not georeferenced: %2</source>
        <translation>پرونده‌های %1 به مکان نیاز دارند، اما مجموعه داده زمین‌مرجع نشده است: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>نوشتن %1 ممکن نشد: %2</translation>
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
        <translation>شماره</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>عرضی</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>طولی</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>How far the anomaly stands above (+) or below (−) the ground&apos;s level, in the units the probe measures in</source>
        <translation>میزان بالاتر (+) یا پایین‌تر (−) بودن ناهنجاری از سطح زمین، با واحدی که کاوشگر اندازه می‌گیرد</translation>
    </message>
    <message>
        <source>Metres across the rows from the edge of the first row</source>
        <translation>متر در عرض ردیف‌ها از لبهٔ ردیف نخست</translation>
    </message>
    <message>
        <source>Metres along the rows from the edge where they begin</source>
        <translation>متر در طول ردیف‌ها از لبه‌ای که آغاز می‌شوند</translation>
    </message>
    <message>
        <source>Guide me</source>
        <translation>راهنمایی‌ام کن</translation>
    </message>
    <message>
        <source>Leads you to the chosen anomaly with the GPS receiver</source>
        <translation>شما را با گیرندهٔ GPS به ناهنجاری انتخاب‌شده می‌رساند</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>صدور…</translation>
    </message>
    <message>
        <source>Writes the anomalies (GeoJSON, KML, GPX, GeoPackage, CSV) or the grid (GeoTIFF) for GIS programs and handheld GPS receivers</source>
        <translation>ناهنجاری‌ها (GeoJSON، KML، GPX، GeoPackage، CSV) یا شبکه (GeoTIFF) را برای برنامه‌های GIS و گیرنده‌های دستی GPS می‌نویسد</translation>
    </message>
    <message>
        <source>No dataset is shown.</source>
        <translation>هیچ مجموعه‌داده‌ای نمایش داده نمی‌شود.</translation>
    </message>
    <message>
        <source>Looking for anomalies in “%1”…</source>
        <translation>در جست‌وجوی ناهنجاری‌ها در «%1»…</translation>
    </message>
    <message>
        <source>Anomalies in “%1”: %2.</source>
        <translation>ناهنجاری‌ها در «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Needs a dataset recorded with GPS positions</source>
        <translation>به مجموعه‌داده‌ای نیاز دارد که با موقعیت‌های GPS ضبط شده باشد</translation>
    </message>
    <message>
        <source>Grid as GeoTIFF (*.tif *.tiff)</source>
        <translation>شبکه به صورت GeoTIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Anomalies</source>
        <translation>صدور ناهنجاری‌ها</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>نوع پروندهٔ %1 شناخته نیست. نامی برگزینید که به .geojson، .kml، .gpx، .gpkg، .csv یا .tif پایان یابد.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>نوشته شد: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 را نمی‌توان نوشت.

%2</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>شدت</translation>
    </message>
    <message>
        <source>No. %1: strength %2; %3 across and %4 along the rows</source>
        <translation>شمارهٔ %1: شدت %2؛ %3 عمود بر ردیف‌ها و %4 در امتداد ردیف‌ها</translation>
    </message>
    <message>
        <source>; latitude %1, longitude %2</source>
        <translation>؛ عرض جغرافیایی %1، طول جغرافیایی %2</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>دیسک پر است.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>فایل از اندازه‌ای که سیستم اجازه می‌دهد بزرگ‌تر می‌شد.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>پوشه فقط‌خواندنی است.</translation>
    </message>
    <message>
        <source>There is no permission to write to this folder.</source>
        <translation>اجازهٔ نوشتن در این پوشه وجود ندارد.</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder.</source>
        <translation>بخشی از مسیر یک فایل است، نه یک پوشه.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>پوشه وجود ندارد.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>پوشه‌ای با همین نام سر راه است.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>فایل فقط‌خواندنی است.</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>Show All</source>
        <translation>نمایش همه</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>حسگر %1</translation>
    </message>
</context>
<context>
    <name>COMPort</name>
    <message>
        <source>There is no serial port number %1.</source>
        <translation>درگاه سریال شماره %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>It is not a serial port (%1).</source>
        <translation>این یک درگاه سریال نیست (%1).</translation>
    </message>
    <message>
        <source>It is not a serial port that can be set up (%1).</source>
        <translation>این درگاه سریال را نمی‌توان تنظیم کرد (%1).</translation>
    </message>
    <message>
        <source>Another program is using the device.</source>
        <translation>برنامهٔ دیگری از این دستگاه استفاده می‌کند.</translation>
    </message>
    <message>
        <source>The device does not exist. Is the receiver plugged in?</source>
        <translation>این دستگاه وجود ندارد. آیا گیرنده وصل است؟</translation>
    </message>
    <message>
        <source>No permission to read the device (the user needs to be in the group dialout).</source>
        <translation>اجازه خواندن دستگاه وجود ندارد (کاربر باید عضو گروه dialout باشد).</translation>
    </message>
    <message>
        <source>gpsd does not answer on port %1 (%2).</source>
        <translation>gpsd روی درگاه %1 پاسخ نمی‌دهد (%2).</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>gpsd روی این رایانه</translation>
    </message>
    <message>
        <source>GPS receiver on %1</source>
        <translation>گیرندهٔ GPS روی %1</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>یک ماهواره</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>%1 ماهواره</translation>
    </message>
    <message>
        <source>%1 sends data, but no position yet (no fix, %2).</source>
        <translation>%1 داده می‌فرستد، اما هنوز موقعیتی ندارد (موقعیت تعیین نشده، %2).</translation>
    </message>
    <message>
        <source>%1 sends no NMEA sentences: wrong speed?</source>
        <translation>%1 جملهٔ NMEA نمی‌فرستد: آیا سرعت انتقال (baud) اشتباه است؟</translation>
    </message>
    <message>
        <source>%1 sends no positions: is a GPS receiver connected to it?</source>
        <translation>%1 موقعیتی نمی‌فرستد: آیا گیرندهٔ GPS به آن وصل است؟</translation>
    </message>
    <message>
        <source>%1 sends nothing: is it switched on and connected?</source>
        <translation>%1 چیزی نمی‌فرستد: آیا روشن و وصل است؟</translation>
    </message>
</context>
<context>
    <name>DataSetController</name>
    <message>
        <source>Error Loading File</source>
        <translation>خطا در بارگذاری فایل</translation>
    </message>
    <message>
        <source>Choose a file to save</source>
        <translation>فایلی برای ذخیره انتخاب کنید</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>داده‌های Bramelin (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>خطا در ذخیره فایل</translation>
    </message>
    <message>
        <source>The dataset &quot;%1&quot; could not be saved to
%2

%3

It is still open and not saved.</source>
        <translation>مجموعه داده «%1» در این مسیر ذخیره نشد:
%2

%3

هنوز باز است و ذخیره نشده است.</translation>
    </message>
    <message>
        <source>Dataset not saved</source>
        <translation>مجموعه داده ذخیره نشده است</translation>
    </message>
    <message>
        <source>Delete the dataset &quot;%1&quot;?

It has not been saved to a file: its measurements will be lost.</source>
        <translation>مجموعه داده «%1» حذف شود؟

در هیچ فایلی ذخیره نشده است: اندازه‌گیری‌های آن از دست می‌روند.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>پشتیبان‌گیری ناموفق بود</translation>
    </message>
    <message>
        <source>The backup of the dataset &quot;%1&quot; could not be written to
%2

%3

The dataset exists only in memory until you save it.</source>
        <translation>نسخهٔ پشتیبان مجموعه داده «%1» در این مسیر نوشته نشد:
%2

%3

تا آن را ذخیره نکنید، مجموعه داده فقط در حافظه است.</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>فایل باز نشد!</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>فایل وجود ندارد.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>این یک پوشه است، نه یک فایل.</translation>
    </message>
    <message>
        <source>The file ends after %1 of %2 bytes: it was cut off, perhaps while it was copied or saved.</source>
        <translation>فایل پس از %1 بایت از %2 بایت تمام می‌شود: بریده شده است، شاید هنگام رونوشت‌برداری یا ذخیره.</translation>
    </message>
    <message>
        <source>The file ends after %1 bytes, inside its header: it was cut off, perhaps while it was copied or saved.</source>
        <translation>فایل پس از %1 بایت، درون سرآیندش تمام می‌شود: بریده شده است، شاید هنگام رونوشت‌برداری یا ذخیره.</translation>
    </message>
    <message>
        <source>Some GPS positions of this file were left out; its values are complete.</source>
        <translation>برخی از موقعیت‌های GPS این فایل کنار گذاشته شدند؛ مقدارهای آن کامل است.</translation>
    </message>
    <message>
        <source>Positions holding a value that is not a number: %1</source>
        <translation>موقعیت‌هایی با مقداری که عدد نیست: %1</translation>
    </message>
    <message>
        <source>Positions with a latitude beyond ±90°: %1</source>
        <translation>موقعیت‌هایی با عرض جغرافیایی بیرون از ±۹۰°: %1</translation>
    </message>
    <message>
        <source>Positions with a longitude beyond ±180°: %1</source>
        <translation>موقعیت‌هایی با طول جغرافیایی بیرون از ±۱۸۰°: %1</translation>
    </message>
    <message>
        <source>Positions of values too small to be degrees: %1</source>
        <translation>موقعیت‌هایی از مقدارهایی که برای درجه بودن بیش از حد کوچک‌اند: %1</translation>
    </message>
    <message>
        <source>A last value without its partner.</source>
        <translation>یک مقدار پایانی بدون جفتش.</translation>
    </message>
    <message>
        <source>Positions kept: %1 of %2. Those left out count as rows without a GPS fix.</source>
        <translation>موقعیت‌های نگه‌داشته: %1 از %2. آن‌هایی که کنار گذاشته شدند ردیف‌هایی بدون موقعیت GPS به شمار می‌آیند.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>فایل خالی است.</translation>
    </message>
    <message>
        <source>This is not a dataset file.</source>
        <translation>این فایل مجموعه‌داده نیست.</translation>
    </message>
    <message>
        <source>The file is a dataset of version %1, which is newer than this program: it reads versions 1 to %2.</source>
        <translation>فایل یک مجموعه‌داده از نسخهٔ %1 است که از این برنامه تازه‌تر است: این برنامه نسخه‌های ۱ تا %2 را می‌خواند.</translation>
    </message>
    <message>
        <source>The file is damaged: its name is said to be %1 bytes long, in a file of %2 bytes.</source>
        <translation>فایل آسیب دیده است: طول نامش %1 بایت گفته شده، در فایلی به اندازهٔ %2 بایت.</translation>
    </message>
    <message>
        <source>The file is damaged: it announces %1 rows of %2 samples for %3 sensors. A dataset holds at most %4 rows, %5 samples a row, %6 values a sensor and %7 sensors.</source>
        <translation>فایل آسیب دیده است: %1 ردیف با %2 نمونه برای %3 حسگر اعلام می‌کند. یک مجموعه‌داده دست‌بالا %4 ردیف، %5 نمونه در هر ردیف، %6 مقدار برای هر حسگر و %7 حسگر دارد.</translation>
    </message>
    <message>
        <source>The file holds no measurements: %1 rows of %2 samples for %3 sensors.</source>
        <translation>فایل هیچ اندازه‌گیری‌ای ندارد: %1 ردیف با %2 نمونه برای %3 حسگر.</translation>
    </message>
    <message>
        <source>The file is damaged: it gives the field as %1 m × %2 m. Fields of %3 m to %4 m a side are read.</source>
        <translation>فایل آسیب دیده است: زمین را %1 متر × %2 متر می‌دهد. زمین‌هایی با ضلع %3 متر تا %4 متر خوانده می‌شوند.</translation>
    </message>
    <message>
        <source>GPS Positions Left Out</source>
        <translation>موقعیت‌های GPS کنار گذاشته شده</translation>
    </message>
</context>
<context>
    <name>DataSetItem</name>
    <message>
        <source>Delete the dataset.</source>
        <translation>حذف مجموعه داده.</translation>
    </message>
    <message>
        <source>Save dataset to file.</source>
        <translation>ذخیره مجموعه داده در فایل.</translation>
    </message>
</context>
<context>
    <name>DepthScaleWidgetChina</name>
    <message>
        <source>Depth Scale - %1</source>
        <translation>مقیاس عمق - %1</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>مقیاس عمق</translation>
    </message>
</context>
<context>
    <name>FieldPosition</name>
    <message>
        <source>Across %1 m, along %2 m</source>
        <translation>عرضی %1 متر، طولی %2 متر</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>مقدار %1</translation>
    </message>
    <message>
        <source>Latitude %1°, longitude %2°</source>
        <translation>عرض جغرافیایی ‎%1°‎، طول جغرافیایی ‎%2°‎</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Some datasets are not saved yet. Save them now and restart?</source>
        <translation>برخی مجموعه‌های داده هنوز ذخیره نشده‌اند. اکنون ذخیره شوند و برنامه دوباره راه‌اندازی شود؟</translation>
    </message>
    <message>
        <source>Save Dataset</source>
        <translation>ذخیرهٔ مجموعه داده</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Colormap</source>
        <translation>نقشه رنگ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>Load Dataset</source>
        <translation>بارگذاری مجموعه داده</translation>
    </message>
    <message>
        <source>Save 3D View as Image File</source>
        <translation>ذخیره نمای سه‌بعدی به صورت فایل تصویر</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>چاپ نمای سه‌بعدی</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Record Dataset</source>
        <translation>ضبط مجموعه داده</translation>
    </message>
    <message>
        <source>Live Sound</source>
        <translation>صدای زنده</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Show Position Data in Browser</source>
        <translation>نمایش داده‌های موقعیت در مرورگر</translation>
    </message>
    <message>
        <source>Depth Scale</source>
        <translation>مقیاس عمق</translation>
    </message>
    <message>
        <source>Choose a file to open</source>
        <translation>فایلی برای باز کردن انتخاب کنید</translation>
    </message>
    <message>
        <source>Bramelin Data (*.b3d)</source>
        <translation>داده‌های Bramelin (*.b3d)</translation>
    </message>
    <message>
        <source>;;AllFiles (*.*)</source>
        <translation>;;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>خروج از برنامه</translation>
    </message>
    <message>
        <source>You still have unsaved datasets.
Do you really want to quit?</source>
        <translation>هنوز مجموعه داده‌های ذخیره‌نشده دارید.
آیا واقعاً می‌خواهید خارج شوید؟</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>نمای ساده دوبعدی</translation>
    </message>
    <message>
        <source>About Bramelin3D</source>
        <translation>درباره Bramelin3D</translation>
    </message>
    <message>
        <source>You have to restart the application for the changes to take effect.</source>
        <translation>برای اعمال تغییرات باید برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Save your datasets first, then restart the program.</source>
        <translation>ابتدا مجموعه داده‌های خود را ذخیره کنید، سپس برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>راه‌اندازی دوباره</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>اکنون دوباره راه‌اندازی شود؟</translation>
    </message>
    <message>
        <source>Open a dataset file (Ctrl+O).</source>
        <translation>باز کردن فایل مجموعه داده (Ctrl+O).</translation>
    </message>
    <message>
        <source>Walk a field with the probe and record it (Ctrl+R).</source>
        <translation>یک زمین را با کاوشگر بپیمایید و ضبط کنید (Ctrl+R).</translation>
    </message>
    <message>
        <source>Print a page with the 3D view and the colour scale (Ctrl+P).</source>
        <translation>چاپ یک صفحه با نمای سه‌بعدی و مقیاس رنگ (Ctrl+P).</translation>
    </message>
    <message>
        <source>Save the 3D view as a PNG picture (Ctrl+I).</source>
        <translation>ذخیره نمای سه‌بعدی به صورت تصویر PNG (Ctrl+I).</translation>
    </message>
    <message>
        <source>Switch the tone that follows the signal while recording on or off.</source>
        <translation>روشن یا خاموش کردن صدایی که هنگام ضبط سیگنال را دنبال می‌کند.</translation>
    </message>
    <message>
        <source>Search for the GPS receiver; recordings then keep their positions. Press again to stop.</source>
        <translation>جستجوی گیرنده GPS؛ سپس ضبط‌ها موقعیت‌های خود را نگه می‌دارند. برای توقف دوباره فشار دهید.</translation>
    </message>
    <message>
        <source>Show the GPS positions of the shown dataset on a map (only for datasets with positions).</source>
        <translation>نمایش موقعیت‌های GPS مجموعه داده نمایش‌داده‌شده روی نقشه (فقط برای مجموعه داده‌های دارای موقعیت).</translation>
    </message>
    <message>
        <source>Colours, shading, filter and devices (Ctrl+Shift+O).</source>
        <translation>رنگ‌ها، سایه‌زنی، فیلتر و دستگاه‌ها (Ctrl+Shift+O).</translation>
    </message>
    <message>
        <source>Open the shown dataset with a depth ruler and the soil types.</source>
        <translation>باز کردن مجموعه داده نمایش‌داده‌شده با خط‌کش عمق و انواع خاک.</translation>
    </message>
    <message>
        <source>Colormap: %1</source>
        <translation>نقشه رنگ: %1</translation>
    </message>
    <message>
        <source>The GPS receiver could not be opened.

Device: %1
Reason: %2

Choose the GPS device under %3.</source>
        <translation>گیرنده GPS باز نشد.

دستگاه: %1
دلیل: %2

دستگاه GPS را در %3 انتخاب کنید.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Bramelin3D %1

Records walks with the ground-scanning probe and shows them as a 3D landscape, a 2D anomaly map and a depth scale.

Built with Qt %2.</source>
        <translation>Bramelin3D %1

پیمایش‌ها را با کاوشگر زمین ضبط می‌کند و آن‌ها را به صورت چشم‌انداز سه‌بعدی، نقشه ناهنجاری دوبعدی و مقیاس عمق نشان می‌دهد.

ساخته‌شده با Qt %2.</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>ناهنجاری‌ها</translation>
    </message>
    <message>
        <source>Process…</source>
        <translation>پردازش…</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>گزارش…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>محوطه</translation>
    </message>
    <message>
        <source>Row Quality</source>
        <translation>کیفیت ردیف‌ها</translation>
    </message>
</context>
<context>
    <name>GeoTiffExport</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>نوشتن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>the dataset is not georeferenced: %1</source>
        <translation>مجموعه داده زمین‌مرجع نشده است: %1</translation>
    </message>
    <message>
        <source>the dataset has no values.</source>
        <translation>مجموعه داده هیچ مقداری ندارد.</translation>
    </message>
    <message>
        <source>GDAL has no %1 writer.</source>
        <translation>GDAL نویسندهٔ %1 ندارد.</translation>
    </message>
</context>
<context>
    <name>Georeference</name>
    <message>
        <source>The dataset has no GPS positions.</source>
        <translation>این مجموعه داده موقعیت GPS ندارد.</translation>
    </message>
    <message>
        <source>The dataset has fewer than two GPS positions with a fix.</source>
        <translation>این مجموعه داده کمتر از دو موقعیت GPS با سیگنال دارد.</translation>
    </message>
    <message>
        <source>The GPS positions of the dataset all lie at one place of the walk.</source>
        <translation>همهٔ موقعیت‌های GPS این مجموعه داده در یک نقطه از مسیر قرار دارند.</translation>
    </message>
    <message>
        <source>The GPS positions do not match the size of the field (they span %1 times its size).</source>
        <translation>موقعیت‌های GPS با اندازهٔ زمین هم‌خوانی ندارند (%1 برابر اندازهٔ آن را در بر می‌گیرند).</translation>
    </message>
    <message>
        <source>Only one row has GPS positions, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>فقط یک ردیف موقعیت GPS دارد و این نشان نمی‌دهد زمین در کدام سمت آن است: سمت از جهت حرکت گرفته می‌شود، همان‌گونه که تصویر آن نشان می‌دهد.</translation>
    </message>
    <message>
        <source>The GPS positions lie on one line, which cannot show on which side of it the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>موقعیت‌های GPS روی یک خط‌اند و این نشان نمی‌دهد زمین در کدام سمت آن است: سمت از جهت حرکت گرفته می‌شود، همان‌گونه که تصویر آن نشان می‌دهد.</translation>
    </message>
    <message>
        <source>The GPS positions do not show clearly on which side of the first row the field lies: it is taken from the walking direction as its picture shows it.</source>
        <translation>موقعیت‌های GPS به‌روشنی نشان نمی‌دهند زمین در کدام سمت ردیف نخست است: سمت از جهت حرکت گرفته می‌شود، همان‌گونه که تصویر آن نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions; %2 left out as far off the others.</source>
        <translation>جای روی زمین از %1 موقعیت GPS؛ %2 موقعیت که از بقیه بسیار دور بودند کنار گذاشته شدند.</translation>
    </message>
    <message>
        <source>Place on Earth from %1 GPS positions.</source>
        <translation>جای روی زمین از %1 موقعیت GPS.</translation>
    </message>
    <message>
        <source>How closely cannot be told: that needs at least three positions that do not lie on one line.</source>
        <translation>دقت آن را نمی‌توان گفت: برای این کار دست‌کم سه موقعیت لازم است که روی یک خط نباشند.</translation>
    </message>
    <message>
        <source>They fit the field to about %1 m.</source>
        <translation>با دقت حدود %1 متر با زمین جور درمی‌آیند.</translation>
    </message>
    <message>
        <source>They show on which side of the first row the field lies.</source>
        <translation>نشان می‌دهند زمین در کدام سمت ردیف نخست است.</translation>
    </message>
    <message>
        <source>UTM zone %1%2 (EPSG:%3).</source>
        <translation>منطقهٔ UTM %1%2 (EPSG:%3).</translation>
    </message>
    <message>
        <source>The field's placement is not usable.</source>
        <translation>جای‌گذاری این زمین قابل استفاده نیست.</translation>
    </message>
    <message>
        <source>Placed by hand, not by GPS.</source>
        <translation>با دست جای‌گذاری شده، نه با GPS.</translation>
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
        <translation>ش</translation>
    </message>
    <message>
        <source>Guide Me to Anomaly %1</source>
        <translation>راهنمایی تا ناهنجاری %1</translation>
    </message>
    <message>
        <source>Anomaly %1</source>
        <translation>ناهنجاری %1</translation>
    </message>
    <message>
        <source>Anomaly %1 (%2)</source>
        <translation>ناهنجاری %1 (%2)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Waiting for a position from the GPS receiver…</source>
        <translation>در انتظار موقعیت از گیرندهٔ GPS…</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 کیلومتر</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 متر</translation>
    </message>
    <message>
        <source>north</source>
        <translation>شمال</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>شمال شرقی</translation>
    </message>
    <message>
        <source>east</source>
        <translation>شرق</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>جنوب شرقی</translation>
    </message>
    <message>
        <source>south</source>
        <translation>جنوب</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>جنوب غربی</translation>
    </message>
    <message>
        <source>west</source>
        <translation>غرب</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>شمال غربی</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>You are there, as far as the GPS can tell.</source>
        <translation>تا جایی که GPS می‌تواند بگوید، به آنجا رسیده‌اید.</translation>
    </message>
    <message>
        <source>No new GPS position for %1 s. Is the GPS receiver still connected and under open sky?</source>
        <translation>%1 ثانیه است که موقعیت تازه‌ای از GPS نرسیده است. آیا گیرندهٔ GPS هنوز وصل است و زیر آسمان باز قرار دارد؟</translation>
    </message>
    <message>
        <source>Last GPS position: %1 s ago</source>
        <translation>آخرین موقعیت GPS، %1 ثانیه پیش</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Bramelin3D Help</source>
        <translation>راهنمای Bramelin3D</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Show the page shown before.</source>
        <translation>نمایش صفحه قبلی.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلو</translation>
    </message>
    <message>
        <source>Show the next page again.</source>
        <translation>نمایش دوباره صفحه بعدی.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Choose a file to save</source>
        <translation>فایلی برای ذخیره انتخاب کنید</translation>
    </message>
    <message>
        <source>No Dataset selected</source>
        <translation>هیچ مجموعه داده‌ای انتخاب نشده است</translation>
    </message>
    <message>
        <source>All Sensors</source>
        <translation>همه حسگرها</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>حسگر</translation>
    </message>
    <message>
        <source>Unsaved Datasets</source>
        <translation>مجموعه داده‌های ذخیره‌نشده</translation>
    </message>
    <message>
        <source>There seem to be unsaved datasets recorded during a previous session. Do you want to reload them?</source>
        <translation>به نظر می‌رسد مجموعه داده‌هایی از یک نشست پیشین ذخیره نشده‌اند. آیا می‌خواهید آن‌ها را دوباره بارگذاری کنید؟</translation>
    </message>
    <message>
        <source>PNG-Images (*.png)</source>
        <translation>تصاویر PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>ذخیره تصویر</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>تصویر در %1 نوشته نشد.</translation>
    </message>
    <message>
        <source>Print 3D View</source>
        <translation>چاپ نمای سه‌بعدی</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open already.</source>
        <translation>«%1» از قبل باز است.</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; to %2</source>
        <translation>«%1» در %2 ذخیره شد</translation>
    </message>
    <message>
        <source>Saved the 3D view to %1</source>
        <translation>نمای سه‌بعدی در %1 ذخیره شد</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>چاپگر راه‌اندازی نشد.</translation>
    </message>
    <message>
        <source>Printed &quot;%1&quot; to %2</source>
        <translation>«%1» روی %2 چاپ شد</translation>
    </message>
    <message>
        <source>Recorded on %1 at %2</source>
        <translation>ضبط‌شده در %1 ساعت %2</translation>
    </message>
    <message>
        <source>Field %1 m across, %2 m along; %3 rows of %4 samples; sensors: %5</source>
        <translation>زمین %1 متر عرض، %2 متر طول؛ %3 ردیف با %4 نمونه؛ حسگرها: %5</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>چاپ‌شده در %1</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>مقدار (واحد گیرنده)</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>پیش‌نمایش - %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will open when the recording window is closed.</source>
        <translation>«%1» پس از بسته شدن پنجره ضبط باز می‌شود.</translation>
    </message>
    <message>
        <source>Select a dataset to process first.</source>
        <translation>ابتدا یک مجموعه داده را برای پردازش انتخاب کنید.</translation>
    </message>
    <message>
        <source>Select a dataset for the report first.</source>
        <translation>نخست یک مجموعه‌داده برای گزارش برگزینید.</translation>
    </message>
    <message>
        <source>Saved the profile to %1</source>
        <translation>نیمرخ در %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Print Profile</source>
        <translation>چاپ نیمرخ</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Map tiles are unavailable (no connection to %1). The walk and the anomalies are shown on a plain background.</source>
        <translation>کاشی‌های نقشه در دسترس نیستند (اتصال به %1 برقرار نیست). مسیر پیمایش و ناهنجاری‌ها روی زمینه‌ای ساده نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>End of row %1</source>
        <translation>پایان ردیف %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>شما</translation>
    </message>
    <message>
        <source>The map cannot be shown.</source>
        <translation>نقشه را نمی‌توان نشان داد.</translation>
    </message>
    <message>
        <source>Its script %1 is missing. Install the program again, or install the Debian package libjs-leaflet.</source>
        <translation>اسکریپت آن (%1) وجود ندارد. برنامه را دوباره نصب کنید یا بستهٔ دبیان libjs-leaflet را نصب کنید.</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>The map could not be loaded.</source>
        <translation>نقشه بارگیری نشد.</translation>
    </message>
    <message>
        <source>The map service %1 cannot be reached. The map needs a connection to the internet.</source>
        <translation>سرویس نقشه %1 در دسترس نیست. نقشه به اتصال اینترنت نیاز دارد.</translation>
    </message>
    <message>
        <source>The recorded positions (degrees):</source>
        <translation>موقعیت‌های ضبط‌شده (درجه):</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>GPS Positions on the Map</source>
        <translation>موقعیت‌های GPS روی نقشه</translation>
    </message>
</context>
<context>
    <name>NameWidget</name>
    <message>
        <source>Please enter a name for the dataset.</source>
        <translation>لطفاً یک نام برای مجموعه داده وارد کنید.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Dataset Name</source>
        <translation>نام مجموعه داده</translation>
    </message>
</context>
<context>
    <name>NavigationWidget</name>
    <message>
        <source>Reset View</source>
        <translation>بازنشانی نما</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>TERRAIN</source>
        <translation>پستی و بلندی</translation>
    </message>
    <message>
        <source>Min and Max:</source>
        <translation>کمینه و بیشینه:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>مقیاس:</translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>شبکه</translation>
    </message>
    <message>
        <source>Transluency:</source>
        <translation>شفافیت:</translation>
    </message>
    <message>
        <source>Occlude:</source>
        <translation>پوشاندن:</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Background Color: </source>
        <translation>رنگ پس‌زمینه: </translation>
    </message>
    <message>
        <source>Colormap: </source>
        <translation>نقشه رنگ: </translation>
    </message>
    <message>
        <source>Black Body Radiation</source>
        <translation>تابش جسم سیاه</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>جت</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>دما</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>Use Shading?</source>
        <translation>سایه‌زنی استفاده شود؟</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>قاب سیمی</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>Filter discontinuity of magnetic field?</source>
        <translation>ناپیوستگی میدان مغناطیسی فیلتر شود؟</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>داده</translation>
    </message>
    <message>
        <source>Offer the demo receiver (no hardware needed)</source>
        <translation>ارائه گیرنده نمایشی (بدون نیاز به سخت‌افزار)</translation>
    </message>
    <message>
        <source>e.g. /dev/ttyUSB0 (empty: serial port number)</source>
        <translation>برای نمونه /dev/ttyUSB0 (خالی: شماره درگاه سریال)</translation>
    </message>
    <message>
        <source>GPS device: </source>
        <translation>دستگاه GPS: </translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Choose the background colour of the 3D view.</source>
        <translation>انتخاب رنگ پس‌زمینه نمای سه‌بعدی.</translation>
    </message>
    <message>
        <source>The colours of the values in the 3D view and the previews.</source>
        <translation>رنگ مقدارها در نمای سه‌بعدی و پیش‌نمایش‌ها.</translation>
    </message>
    <message>
        <source>Light the landscape from the viewer, so slopes show.</source>
        <translation>روشن کردن چشم‌انداز از سمت بیننده تا شیب‌ها دیده شوند.</translation>
    </message>
    <message>
        <source>Draw the landscape as a net of lines instead of a surface.</source>
        <translation>کشیدن چشم‌انداز به صورت شبکه‌ای از خطوط به جای سطح.</translation>
    </message>
    <message>
        <source>Remove the even slope between the field&apos;s corners, so that anomalies stand out.</source>
        <translation>حذف شیب یکنواخت میان گوشه‌های زمین تا ناهنجاری‌ها برجسته شوند.</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>رنگ پس‌زمینه</translation>
    </message>
    <message>
        <source>The serial port of the GPS receiver, chosen from the ports present or typed in.</source>
        <translation>درگاه سریال گیرندهٔ GPS، انتخاب‌شده از درگاه‌های موجود یا واردشده با صفحه‌کلید.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>List the serial ports again, after plugging a receiver in.</source>
        <translation>پس از وصل کردن یک گیرنده، درگاه‌های سریال را دوباره فهرست کن.</translation>
    </message>
    <message>
        <source>GPS source: </source>
        <translation>منبع GPS: </translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>درگاه سریال</translation>
    </message>
    <message>
        <source>gpsd on this computer</source>
        <translation>gpsd روی این رایانه</translation>
    </message>
    <message>
        <source>Where positions come from: the receiver&apos;s serial port, or gpsd when it owns the receiver on this computer.</source>
        <translation>موقعیت‌ها از کجا می‌آیند: از درگاه سریال گیرنده، یا از gpsd اگر gpsd گیرنده را روی این رایانه در اختیار دارد.</translation>
    </message>
</context>
<context>
    <name>PainterWidget</name>
    <message>
        <source>Connection Lost!</source>
        <translation>اتصال قطع شد!</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>حسگر</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>پیش‌نمایش:</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>گیرنده قطع شد، در حال اتصال دوباره…</translation>
    </message>
</context>
<context>
    <name>ProcessDialog</name>
    <message>
        <source>Process</source>
        <translation>پردازش</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>Steps, applied from top to bottom</source>
        <translation>مراحل، از بالا به پایین اعمال می‌شوند</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>پیش از پردازش</translation>
    </message>
    <message>
        <source>After</source>
        <translation>پس از پردازش</translation>
    </message>
    <message>
        <source>Remove spikes</source>
        <translation>حذف جهش‌ها</translation>
    </message>
    <message>
        <source>Level rows (destripe)</source>
        <translation>هم‌تراز کردن ردیف‌ها (حذف نوارها)</translation>
    </message>
    <message>
        <source>Clip extremes</source>
        <translation>بریدن مقادیر حدی</translation>
    </message>
    <message>
        <source>Remove trend</source>
        <translation>حذف روند</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>هموارسازی</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>درون‌یابی</translation>
    </message>
    <message>
        <source>A value that stands out from its neighbours along the row by far more than the noise is replaced by the median around it.</source>
        <translation>مقداری که در طول ردیف بسیار بیشتر از نویز از همسایگانش فاصله دارد، با میانهٔ اطرافش جایگزین می‌شود.</translation>
    </message>
    <message>
        <source>Threshold (times the noise):</source>
        <translation>آستانه (برابر نویز):</translation>
    </message>
    <message>
        <source>Every row is brought to the common level by its median, so that rows walked at different levels match.</source>
        <translation>هر ردیف با میانه‌اش به سطح مشترک آورده می‌شود تا ردیف‌هایی که در سطوح مختلف پیموده شده‌اند با هم جور شوند.</translation>
    </message>
    <message>
        <source>Values beyond the mean plus or minus k standard deviations are set to that bound.</source>
        <translation>مقادیری که فراتر از میانگین به‌علاوه یا منهای k انحراف معیار باشند، روی همان مرز قرار می‌گیرند.</translation>
    </message>
    <message>
        <source>k (standard deviations):</source>
        <translation>k (انحراف معیار):</translation>
    </message>
    <message>
        <source>The plane fitted over the field is taken off; the mean stays.</source>
        <translation>صفحهٔ برازش‌شده بر میدان کم می‌شود؛ میانگین ثابت می‌ماند.</translation>
    </message>
    <message>
        <source>Gaussian low-pass over the field.</source>
        <translation>فیلتر پایین‌گذر گاوسی روی میدان.</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>شعاع:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> متر</translation>
    </message>
    <message>
        <source>A finer grid: more samples along each row and more rows across the field.</source>
        <translation>شبکه‌ای ریزتر: نمونه‌های بیشتر در طول هر ردیف و ردیف‌های بیشتر در عرض میدان.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>دوخطی</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>مکعبی</translation>
    </message>
    <message>
        <source>Along each row:</source>
        <translation>در طول هر ردیف:</translation>
    </message>
    <message>
        <source>Across the rows:</source>
        <translation>در عرض ردیف‌ها:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>روش:</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>در حال محاسبه…</translation>
    </message>
    <message>
        <source>No step is switched on.</source>
        <translation>هیچ مرحله‌ای روشن نیست.</translation>
    </message>
    <message>
        <source>%1 rows × %2 samples</source>
        <translation>%1 ردیف × %2 نمونه</translation>
    </message>
    <message>
        <source>Spikes replaced: %1</source>
        <translation>جهش‌های جایگزین‌شده: %1</translation>
    </message>
    <message>
        <source>Values clipped: %1</source>
        <translation>مقادیر بریده‌شده: %1</translation>
    </message>
    <message>
        <source>Values that were no number replaced: %1</source>
        <translation>مقادیر غیرعددیِ جایگزین‌شده: %1</translation>
    </message>
    <message>
        <source>%1 (processed)</source>
        <translation>%1 (پردازش‌شده)</translation>
    </message>
    <message>
        <source>Align zig-zag rows (destagger)</source>
        <translation>هم‌ترازی ردیف‌های زیگزاگ (رفع جابه‌جایی)</translation>
    </message>
    <message>
        <source>The probe&apos;s reading lags behind the place it is stored for, so in a zig-zag walk the rows walked one way and the other show each object apart. They are shifted half the distance each way. A parallel walk needs no shift.</source>
        <translation>خوانش کاوشگر از جایی که برایش ذخیره می‌شود عقب می‌ماند، پس در پیمایش زیگزاگ ردیف‌های رفت و برگشت هر شیء را جابه‌جا نشان می‌دهند. ردیف‌ها هر کدام به اندازهٔ نیمی از این فاصله به دو سو جابه‌جا می‌شوند. پیمایش موازی نیازی به جابه‌جایی ندارد.</translation>
    </message>
    <message>
        <source>Estimate from the data</source>
        <translation>برآورد از روی داده‌ها</translation>
    </message>
    <message>
        <source>Shift (samples):</source>
        <translation>جابه‌جایی (نمونه):</translation>
    </message>
    <message>
        <source>Destagger: the rows were all walked one way, so nothing was shifted.</source>
        <translation>رفع جابه‌جایی: همهٔ ردیف‌ها در یک جهت پیموده شده‌اند، پس چیزی جابه‌جا نشد.</translation>
    </message>
    <message>
        <source>Destagger: the rows show nothing to match; nothing was shifted.</source>
        <translation>رفع جابه‌جایی: ردیف‌ها چیزی برای تطبیق نشان نمی‌دهند؛ چیزی جابه‌جا نشد.</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm) estimated</source>
        <translation>رفع جابه‌جایی: %1 نمونه (%2 سانتی‌متر) برآورد شد</translation>
    </message>
    <message>
        <source>Destagger: %1 samples (%2 cm)</source>
        <translation>رفع جابه‌جایی: %1 نمونه (%2 سانتی‌متر)</translation>
    </message>
</context>
<context>
    <name>ProcessingChain</name>
    <message>
        <source>Interpolating would give %1 samples per row; a dataset holds at most %2.</source>
        <translation>درون‌یابی %1 نمونه در هر ردیف می‌دهد؛ یک مجموعه داده حداکثر %2 نمونه دارد.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 rows; a dataset holds at most %2.</source>
        <translation>درون‌یابی %1 ردیف می‌دهد؛ یک مجموعه داده حداکثر %2 ردیف دارد.</translation>
    </message>
    <message>
        <source>Interpolating would give %1 cells; a dataset holds at most %2.</source>
        <translation>درون‌یابی %1 خانه می‌دهد؛ یک مجموعه داده حداکثر %2 خانه دارد.</translation>
    </message>
    <message>
        <source>The dataset holds no values to process (%1 rows of %2 samples for %3 sensors).</source>
        <translation>مجموعه‌داده مقداری برای پردازش ندارد (%1 ردیف با %2 نمونه برای %3 حسگر).</translation>
    </message>
</context>
<context>
    <name>ProcessingStep</name>
    <message>
        <source>No processing step given.</source>
        <translation>هیچ مرحلهٔ پردازشی داده نشده است.</translation>
    </message>
    <message>
        <source>Unknown processing step &quot;%1&quot;.</source>
        <translation>مرحلهٔ پردازش ناشناخته «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs factors along x across the rows, each from 1 to %2, such as 2x1.</source>
        <translation>«%1» به ضریب‌هایی به‌صورت «در طول»x«در عرض» ردیف‌ها نیاز دارد، هر کدام از 1 تا %2، مانند 2x1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no value.</source>
        <translation>«%1» مقداری نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one value.</source>
        <translation>«%1» فقط یک مقدار می‌پذیرد.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; must be a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>مقدار «%1» باید عددی از %2 تا %3 باشد، نه «%4».</translation>
    </message>
</context>
<context>
    <name>DimensionStepper</name>
    <message>
        <source>%1 m</source>
        <translation>%1 متر</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Device Info: </source>
        <translation>اطلاعات دستگاه: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>باتری: </translation>
    </message>
</context>
<context>
    <name>MissedRowsDialog</name>
    <message>
        <source>Walk row %1 again</source>
        <translation>ردیف %1 را دوباره بپیمایید</translation>
    </message>
    <message>
        <source>Rows may have been missed</source>
        <translation>شاید ردیف‌هایی از دست رفته باشد</translation>
    </message>
    <message>
        <source>The link to the probe was lost for %1 s during row %2. Rows finished meanwhile were not recorded, and later rows would be placed in the wrong rows of the field.</source>
        <translation>ارتباط با کاوشگر در ردیف %2 به مدت %1 ثانیه قطع بود. ردیف‌هایی که در این مدت به پایان رسیدند ضبط نشدند و ردیف‌های بعدی در جای نادرست میدان قرار می‌گرفتند.</translation>
    </message>
    <message>
        <source>Row being walked now (estimated from the time away):</source>
        <translation>ردیفی که اکنون پیموده می‌شود (برآورد از مدت قطع):</translation>
    </message>
    <message>
        <source>Marked rows keep their place in the field, flat and without measured values, and recording goes on with the next row. Walking again drops what was collected of row %1; go back to its start and walk it in its direction.</source>
        <translation>ردیف‌های علامت‌خورده جای خود را در میدان، هموار و بدون مقدار اندازه‌گیری، نگه می‌دارند و ضبط با ردیف بعدی ادامه می‌یابد. پیمودن دوباره آنچه از ردیف %1 گردآوری شده را کنار می‌گذارد؛ به آغاز آن برگردید و آن را در جهت خودش بپیمایید.</translation>
    </message>
    <message>
        <source>Mark row %1 as unknown</source>
        <translation>ردیف %1 را نامعلوم علامت بزنید</translation>
    </message>
    <message>
        <source>Mark rows %1 to %2 as unknown</source>
        <translation>ردیف‌های %1 تا %2 را نامعلوم علامت بزنید</translation>
    </message>
</context>
<context>
    <name>RecordingWindow</name>
    <message>
        <source>Record Dataset</source>
        <translation>ضبط مجموعه داده</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>آشکارسازی</translation>
    </message>
    <message>
        <source>Change Row</source>
        <translation>تغییر ردیف</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>ابعاد</translation>
    </message>
    <message>
        <source>width</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>height</source>
        <translation>طول</translation>
    </message>
    <message>
        <source>Walking Direction</source>
        <translation>جهت حرکت</translation>
    </message>
    <message>
        <source>Show Sensor Values</source>
        <translation>نمایش مقادیر حسگر</translation>
    </message>
    <message>
        <source>Show Field Preview</source>
        <translation>نمایش پیش‌نمایش زمین</translation>
    </message>
    <message>
        <source>Show Field Frequency</source>
        <translation>نمایش فرکانس زمین</translation>
    </message>
    <message>
        <source>Current Row: -</source>
        <translation>ردیف فعلی: -</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>متصل نیست</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish connection
Error: </source>
        <translation>اتصال برقرار نشد
خطا: </translation>
    </message>
    <message>
        <source>Check if the device is reachable. Do you want to try it again?</source>
        <translation>بررسی کنید که دستگاه در دسترس باشد. آیا می‌خواهید دوباره تلاش کنید؟</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Current Row: 1</source>
        <translation>ردیف فعلی: 1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>The first row has only %1 samples and was not kept. Please walk it again.</source>
        <translation>ردیف نخست فقط %1 نمونه دارد و نگه داشته نشد. لطفاً آن را دوباره بپیمایید.</translation>
    </message>
    <message>
        <source>Current Row:</source>
        <translation>ردیف فعلی:</translation>
    </message>
    <message>
        <source>Dataset</source>
        <translation>مجموعه‌داده</translation>
    </message>
    <message>
        <source>Abort?</source>
        <translation>لغو شود؟</translation>
    </message>
    <message>
        <source>The current meauserment is still in progress and not saved.
Do you really want to abort?</source>
        <translation>اندازه‌گیری کنونی هنوز در جریان است و ذخیره نشده است.
آیا واقعاً می‌خواهید آن را لغو کنید؟</translation>
    </message>
    <message>
        <source>The first row was too short to keep; nothing was recorded.</source>
        <translation>ردیف نخست برای نگه‌داشتن بسیار کوتاه بود؛ چیزی ضبط نشد.</translation>
    </message>
    <message>
        <source>End the row just walked.</source>
        <translation>پایان دادن به ردیفی که همین حالا پیموده شد.</translation>
    </message>
    <message>
        <source>Pause first, then change the row.</source>
        <translation>نخست مکث کنید، سپس ردیف را تغییر دهید.</translation>
    </message>
    <message>
        <source>Row %1 has only %2 samples and was stretched to %3.</source>
        <translation>ردیف %1 تنها %2 نمونه دارد و به %3 کشیده شد.</translation>
    </message>
    <message>
        <source>The walk so far could not be kept in %1: %2</source>
        <translation>پیمایش تا این لحظه در %1 نگه‌داشته نشد: %2</translation>
    </message>
    <message>
        <source>Nothing was recorded: the receiver sent no valid values during this walk (%1 frames lost or damaged).</source>
        <translation>چیزی ضبط نشد: گیرنده در این پیمایش هیچ مقدار معتبری نفرستاد (%1 بسته گم شد یا آسیب دید).</translation>
    </message>
    <message>
        <source>Nothing was recorded: the probe did not measure during this walk.</source>
        <translation>چیزی ضبط نشد: کاوشگر در این پیمایش اندازه‌گیری نکرد.</translation>
    </message>
    <message>
        <source>Nothing was recorded: no values were collected. Press Detect to collect values while walking.</source>
        <translation>چیزی ضبط نشد: هیچ مقداری گردآوری نشد. برای گردآوری مقادیر در هنگام راه رفتن، «آشکارسازی» را بزنید.</translation>
    </message>
    <message>
        <source>No GPS position at this point: the receiver gave none in the last second.</source>
        <translation>در این نقطه موقعیت GPS نیست: گیرنده در یک ثانیهٔ گذشته موقعیتی نداده است.</translation>
    </message>
    <message>
        <source>The link is lost; end the row once it is back.</source>
        <translation>ارتباط قطع است؛ ردیف را پس از برقراری دوباره به پایان برسانید.</translation>
    </message>
    <message>
        <source>Row %1 is marked unknown.</source>
        <translation>ردیف %1 نامعلوم علامت خورد.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are marked unknown.</source>
        <translation>ردیف‌های %1 تا %2 نامعلوم علامت خوردند.</translation>
    </message>
    <message>
        <source>Recording goes on with row %1 when the probe starts it.</source>
        <translation>ضبط با ردیف %1 ادامه می‌یابد، هنگامی که کاوشگر آن را آغاز کند.</translation>
    </message>
    <message>
        <source>Walk row %1 from its start and press Resume there.</source>
        <translation>ردیف %1 را از آغازش بپیمایید و همان‌جا «ادامه» را بزنید.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1 and walk it again.</source>
        <translation>به آغاز ردیف %1 برگردید و آن را دوباره بپیمایید.</translation>
    </message>
    <message>
        <source>Go back to the start of row %1, press Resume there and walk it again.</source>
        <translation>به آغاز ردیف %1 برگردید، همان‌جا «ادامه» را بزنید و آن را دوباره بپیمایید.</translation>
    </message>
    <message>
        <source>Walk last row again</source>
        <translation>پیمودن دوبارهٔ ردیف آخر</translation>
    </message>
    <message>
        <source>its level departs from the rows beside it</source>
        <translation>ترازش با ردیف‌های کناری فرق دارد</translation>
    </message>
    <message>
        <source>it is much noisier than the walk</source>
        <translation>نوفهٔ آن بسیار بیشتر از بقیهٔ پیمایش است</translation>
    </message>
    <message>
        <source>it has spikes</source>
        <translation>جهش‌های ناگهانی دارد</translation>
    </message>
    <message>
        <source>it was walked short and stretched</source>
        <translation>کوتاه پیموده شد و کشیده شد</translation>
    </message>
    <message>
        <source>many frames were lost while it was walked</source>
        <translation>هنگام پیمودن آن، اندازه‌گیری‌های زیادی از دست رفت</translation>
    </message>
    <message>
        <source>Row %1 stands out: %2.</source>
        <translation>ردیف %1 متمایز است: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start and walk it again.</source>
        <translation>ردیف %1 کنار گذاشته شد. به آغاز آن برگردید و آن را دوباره بپیمایید.</translation>
    </message>
    <message>
        <source>Row %1 was dropped. Go back to its start, press Resume there and walk it again.</source>
        <translation>ردیف %1 کنار گذاشته شد. به آغاز آن برگردید، همان‌جا «ادامه» را بزنید و آن را دوباره بپیمایید.</translation>
    </message>
</context>
<context>
    <name>SerialConnection</name>
    <message>
        <source>Could not open a device.
Make sure there is a receiver plugged in.</source>
        <translation>هیچ دستگاهی باز نشد.
مطمئن شوید که یک گیرنده وصل است.</translation>
    </message>
    <message>
        <source>Could not open device %1. Error:</source>
        <translation>دستگاه %1 باز نشد. خطا:</translation>
    </message>
    <message>
        <source>Could not set baud rate!</source>
        <translation>نرخ باود تنظیم نشد!</translation>
    </message>
    <message>
        <source>Could not set characteristics!</source>
        <translation>ویژگی‌های خط تنظیم نشد!</translation>
    </message>
    <message>
        <source>Could not send serial request!</source>
        <translation>درخواست سریال فرستاده نشد!</translation>
    </message>
    <message>
        <source>Could not retrieve serial!</source>
        <translation>پاسخ دستگاه دریافت نشد!</translation>
    </message>
    <message>
        <source>Could not connect to sender!</source>
        <translation>اتصال به فرستنده ممکن نشد!</translation>
    </message>
</context>
<context>
    <name>Simplified2DView</name>
    <message>
        <source>Simplified 2D View - %1</source>
        <translation>نمای ساده دوبعدی - %1</translation>
    </message>
    <message>
        <source>Simplified 2D View</source>
        <translation>نمای ساده دوبعدی</translation>
    </message>
    <message>
        <source>Beyond the usual range (receiver units)</source>
        <translation>فراتر از محدوده معمول (واحد گیرنده)</translation>
    </message>
    <message>
        <source>No anomalies found</source>
        <translation>هیچ ناهنجاری یافت نشد</translation>
    </message>
</context>
<context>
    <name>SoilButtonWidget</name>
    <message>
        <source>Soil Type: </source>
        <translation>نوع خاک: </translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>بتن</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>not connected</source>
        <translation>متصل نیست</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>در حال اتصال…</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>connection to the probe lost</source>
        <translation>اتصال به کاوشگر قطع شد</translation>
    </message>
    <message>
        <source>Receiver lost, reconnecting…</source>
        <translation>گیرنده قطع شد، در حال اتصال دوباره…</translation>
    </message>
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating Landscape</source>
        <translation>ساخت چشم‌انداز</translation>
    </message>
    <message>
        <source>An internal error occured. Couldn&apos;t create Data from source.
</source>
        <translation>خطای داخلی رخ داد. ساخت داده از منبع ممکن نشد.
</translation>
    </message>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>ساخت چشم‌انداز سه‌بعدی</translation>
    </message>
</context>
<context>
    <name>WalkingDirectionWidget</name>
    <message>
        <source>Zig-zag: every second row is walked back.</source>
        <translation>زیگزاگ: هر ردیف دوم در جهت برگشت پیموده می‌شود.</translation>
    </message>
    <message>
        <source>Parallel: every row is walked the same way.</source>
        <translation>موازی: همه ردیف‌ها در یک جهت پیموده می‌شوند.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>%1 pages</source>
        <translation>%1 صفحه</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Add the 3D view as it is on screen</source>
        <translation>افزودن نمای سه‌بعدی همان‌گونه که روی صفحه است</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>نامه (Letter)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>سندهای PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>کاغذ:</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>در حال آماده‌سازی گزارش…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>ذخیرهٔ PDF…</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>ذخیرهٔ گزارش</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>گزارش در %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Survey Report</source>
        <translation>گزارش پیمایش</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>در حال نوشتن %1…</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>%1 m</source>
        <translation>%1 متر</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>نمای سه‌بعدی</translation>
    </message>
    <message>
        <source>Across, m</source>
        <translation>عرضی، متر</translation>
    </message>
    <message>
        <source>Along, m</source>
        <translation>طولی، متر</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>ناهنجاری‌ها</translation>
    </message>
    <message>
        <source>Anomalies (continued)</source>
        <translation>ناهنجاری‌ها (ادامه)</translation>
    </message>
    <message>
        <source>Circles: the anomalies, numbered strongest first, as large as the area where they keep half their strength. Colours span the 2nd to the 98th percentile of the values.</source>
        <translation>دایره‌ها: ناهنجاری‌ها، از قوی‌ترین شماره‌گذاری شده، به اندازهٔ ناحیه‌ای که نیمی از شدت خود را دارند. رنگ‌ها از صدک ۲ تا صدک ۹۸ مقادیر را در بر می‌گیرند.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>نوشتن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Easting, m</source>
        <translation>شرقی، متر</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Made with Bramelin3D on %1</source>
        <translation>ساخته‌شده با Bramelin3D در %1</translation>
    </message>
    <message>
        <source>N</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>No anomaly stands out from the noise.</source>
        <translation>هیچ ناهنجاری‌ای از نوفه متمایز نیست.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>North up. UTM zone %1%2 on WGS 84 (EPSG:%3), easting and northing in metres at the bottom and left; latitude and longitude in degrees at the top and right.</source>
        <translation>شمال به بالا. منطقهٔ UTM %1%2 روی WGS 84 (EPSG:%3)؛ مختصات شرقی و شمالی به متر در پایین و چپ، عرض و طول جغرافیایی به درجه در بالا و راست.</translation>
    </message>
    <message>
        <source>Northing, m</source>
        <translation>شمالی، متر</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحهٔ %1 از %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>نقشه</translation>
    </message>
    <message>
        <source>Radius, m</source>
        <translation>شعاع، متر</translation>
    </message>
    <message>
        <source>Strength, %1</source>
        <translation>شدت، %1</translation>
    </message>
    <message>
        <source>Strongest first. Strength: how far the values lie above (+) or below (−) the ground&apos;s level, in %1. Latitude and longitude on WGS 84; easting and northing in the plan&apos;s UTM zone; across and along: metres in the field from the edge of the first grid row and its start; radius: where the anomaly keeps half its strength.</source>
        <translation>قوی‌ترین در ابتدا. شدت: مقادیر چه اندازه بالاتر (+) یا پایین‌تر (−) از سطح زمین‌اند، به %1. عرض و طول جغرافیایی روی WGS 84؛ مختصات شرقی و شمالی در منطقهٔ UTM نقشه؛ عرضی و طولی: متر در زمین از لبهٔ نخستین ردیف شبکه و آغاز آن؛ شعاع: تا جایی که ناهنجاری نیمی از شدت خود را دارد.</translation>
    </message>
    <message>
        <source>Survey report</source>
        <translation>گزارش پیمایش</translation>
    </message>
    <message>
        <source>The 3D view as it was on screen.</source>
        <translation>نمای سه‌بعدی همان‌گونه که روی صفحه بود.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>هشدارها</translation>
    </message>
    <message>
        <source>Without GPS positions the plan is drawn in field metres: across the rows to the right, along them upwards. It is not turned to north.</source>
        <translation>بدون موقعیت‌های GPS نقشه به متر زمین کشیده شده است: عرضی به سمت راست و طولی به سمت بالا. جهت آن به شمال چرخانده نشده است.</translation>
    </message>
    <message>
        <source>across, m</source>
        <translation>عرضی، متر</translation>
    </message>
    <message>
        <source>along, m</source>
        <translation>طولی، متر</translation>
    </message>
    <message>
        <source>the PDF writer could not start</source>
        <translation>نویسندهٔ PDF آغاز نشد</translation>
    </message>
    <message>
        <source>the PDF writer could not start a new page</source>
        <translation>نویسندهٔ PDF نتوانست صفحهٔ تازه‌ای آغاز کند</translation>
    </message>
    <message>
        <source>the PDF writer failed</source>
        <translation>نویسندهٔ PDF با خطا روبه‌رو شد</translation>
    </message>
</context>
<context>
    <name>ReportSource</name>
    <message>
        <source>%1 (root mean square of the fit)</source>
        <translation>%1 (ریشهٔ میانگین مربعات برازش)</translation>
    </message>
    <message>
        <source>%1 across the rows, %2 along them</source>
        <translation>%1 عرضی، %2 طولی</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 متر</translation>
    </message>
    <message>
        <source>%1 rows of %2 samples</source>
        <translation>%1 ردیف با %2 نمونه</translation>
    </message>
    <message>
        <source>%1, starting at %2</source>
        <translation>%1، آغاز ساعت %2</translation>
    </message>
    <message>
        <source>%1; sensors: %2</source>
        <translation>%1؛ شمار حسگرها: %2</translation>
    </message>
    <message>
        <source>%1° %2, %3° %4 (centre); UTM zone %5%6</source>
        <translation>%1° %2، %3° %4 (مرکز)؛ منطقهٔ UTM %5%6</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>دقت</translation>
    </message>
    <message>
        <source>E</source>
        <translation>شرقی</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>زمین</translation>
    </message>
    <message>
        <source>Georeference</source>
        <translation>مرجع جغرافیایی</translation>
    </message>
    <message>
        <source>Mean of the sensors (receiver units)</source>
        <translation>میانگین حسگرها (واحد گیرنده)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>شمالی</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>Place on Earth</source>
        <translation>مکان روی زمین</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>کاوشگر</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>پردازش</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>ردیف‌ها</translation>
    </message>
    <message>
        <source>S</source>
        <translation>جنوبی</translation>
    </message>
    <message>
        <source>Side of the rows</source>
        <translation>سمت ردیف‌ها</translation>
    </message>
    <message>
        <source>The GPS positions span %1 % of the field size entered; the plan follows the positions.</source>
        <translation>موقعیت‌های GPS %1٪ اندازهٔ واردشدهٔ زمین را در بر می‌گیرند؛ نقشه از موقعیت‌ها پیروی می‌کند.</translation>
    </message>
    <message>
        <source>The walk has no GPS positions; the plan is drawn in field metres.</source>
        <translation>پیمایش موقعیت GPS ندارد؛ نقشه به متر زمین کشیده شده است.</translation>
    </message>
    <message>
        <source>Value (receiver units)</source>
        <translation>مقدار (واحد گیرنده)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>غربی</translation>
    </message>
    <message>
        <source>Walked</source>
        <translation>پیمایش</translation>
    </message>
    <message>
        <source>Walking pattern</source>
        <translation>الگوی پیمایش</translation>
    </message>
    <message>
        <source>fitted to the GPS positions taken during the walk: %1 of %2 used, %3 left out as gross errors</source>
        <translation>با موقعیت‌های GPS گرفته‌شده در پیمایش برازش شد: %1 از %2 به کار رفت، %3 به عنوان خطای فاحش کنار گذاشته شد</translation>
    </message>
    <message>
        <source>no processing steps are recorded with the dataset</source>
        <translation>هیچ گام پردازشی همراه مجموعه‌داده ثبت نشده است</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>not known: no usable GPS positions</source>
        <translation>نامعلوم: موقعیت GPS قابل استفاده‌ای نیست</translation>
    </message>
    <message>
        <source>not known: the positions are too few or all on one line</source>
        <translation>نامعلوم: موقعیت‌ها بسیار کم‌اند یا همه روی یک خط‌اند</translation>
    </message>
    <message>
        <source>parallel, starting at %1</source>
        <translation>موازی، با آغاز از %1</translation>
    </message>
    <message>
        <source>receiver units</source>
        <translation>واحد گیرنده</translation>
    </message>
    <message>
        <source>shown by the GPS positions</source>
        <translation>با موقعیت‌های GPS نشان داده شده</translation>
    </message>
    <message>
        <source>taken from the walking direction: the positions leave it open</source>
        <translation>از جهت پیمایش گرفته شد: موقعیت‌ها آن را نامعین می‌گذارند</translation>
    </message>
    <message>
        <source>the bottom left corner</source>
        <translation>گوشهٔ پایین چپ</translation>
    </message>
    <message>
        <source>the bottom right corner</source>
        <translation>گوشهٔ پایین راست</translation>
    </message>
    <message>
        <source>the top left corner</source>
        <translation>گوشهٔ بالا چپ</translation>
    </message>
    <message>
        <source>the top right corner</source>
        <translation>گوشهٔ بالا راست</translation>
    </message>
    <message>
        <source>type 1 (rows 0.9 m apart)</source>
        <translation>نوع ۱ (فاصلهٔ ردیف‌ها ۰٫۹ متر)</translation>
    </message>
    <message>
        <source>type 2 (rows 1.8 m apart)</source>
        <translation>نوع ۲ (فاصلهٔ ردیف‌ها ۱٫۸ متر)</translation>
    </message>
    <message>
        <source>zig-zag, starting at %1</source>
        <translation>زیگزاگ، با آغاز از %1</translation>
    </message>
</context>
<context>
    <name>SitePlacement</name>
    <message>
        <source>unknown placement "%1"</source>
        <translation>جای‌گذاری ناشناخته «%1»</translation>
    </message>
    <message>
        <source>a placement beside another member does not name it</source>
        <translation>جای‌گذاری کنار عضو دیگر، نام آن عضو را ندارد</translation>
    </message>
    <message>
        <source>unknown side "%1"</source>
        <translation>سمت ناشناخته «%1»</translation>
    </message>
    <message>
        <source>a corner placement needs latitude, longitude and heading</source>
        <translation>جای‌گذاری با گوشه به عرض جغرافیایی، طول جغرافیایی و جهت نیاز دارد</translation>
    </message>
    <message>
        <source>not placed</source>
        <translation>جای‌گذاری نشده</translation>
    </message>
    <message>
        <source>GPS (±%1 m)</source>
        <translation>GPS (±%1 متر)</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>by hand: east of %1</source>
        <translation>با دست: شرق %1</translation>
    </message>
    <message>
        <source>by hand: north of %1</source>
        <translation>با دست: شمال %1</translation>
    </message>
    <message>
        <source>by hand: west of %1</source>
        <translation>با دست: غرب %1</translation>
    </message>
    <message>
        <source>by hand: south of %1</source>
        <translation>با دست: جنوب %1</translation>
    </message>
    <message>
        <source>by hand: corner %1, %2, heading %3°</source>
        <translation>با دست: گوشه %1، %2، جهت %3°</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>Could not open the site %1: %2</source>
        <translation>محوطهٔ %1 باز نشد: %2</translation>
    </message>
    <message>
        <source>the file is too large for a site file.</source>
        <translation>این پرونده برای پروندهٔ محوطه بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>it is not a site file (%1).</source>
        <translation>این پروندهٔ محوطه نیست (%1).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>شیء JSON ندارد</translation>
    </message>
    <message>
        <source>it is not a site file (no format version).</source>
        <translation>این پروندهٔ محوطه نیست (نسخهٔ قالب ندارد).</translation>
    </message>
    <message>
        <source>it is written in format %1; this version reads format %2.</source>
        <translation>با قالب %1 نوشته شده است؛ این نسخه قالب %2 را می‌خواند.</translation>
    </message>
    <message>
        <source>it has more than %1 members.</source>
        <translation>بیش از %1 عضو دارد.</translation>
    </message>
    <message>
        <source>the cell size is not a length.</source>
        <translation>اندازهٔ خانه یک طول نیست.</translation>
    </message>
    <message>
        <source>member %1 has no path.</source>
        <translation>عضو %1 مسیر ندارد.</translation>
    </message>
    <message>
        <source>%1 is a member twice.</source>
        <translation>%1 دو بار عضو است.</translation>
    </message>
    <message>
        <source>member %1: %2.</source>
        <translation>عضو %1: %2.</translation>
    </message>
    <message>
        <source>Could not save the site %1: %2</source>
        <translation>محوطهٔ %1 ذخیره نشد: %2</translation>
    </message>
    <message>
        <source>A site holds at most %1 members.</source>
        <translation>یک محوطه حداکثر %1 عضو دارد.</translation>
    </message>
    <message>
        <source>%1 is already a member of the site.</source>
        <translation>%1 از پیش عضو این محوطه است.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 پیدا نشد.</translation>
    </message>
    <message>
        <source>%1 has no values.</source>
        <translation>%1 هیچ مقداری ندارد.</translation>
    </message>
    <message>
        <source>%1 is not placed.</source>
        <translation>%1 جای‌گذاری نشده است.</translation>
    </message>
    <message>
        <source>%1 cannot be placed by GPS: %2</source>
        <translation>%1 را نمی‌توان با GPS جای‌گذاری کرد: %2</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not a member.</source>
        <translation>%1 کنار %2 جای‌گذاری شده که عضو نیست.</translation>
    </message>
    <message>
        <source>%1 is placed beside %2, which is not placed.</source>
        <translation>%1 کنار %2 جای‌گذاری شده که خودش جای‌گذاری نشده است.</translation>
    </message>
    <message>
        <source>%1: the corner placement is not usable.</source>
        <translation>%1: جای‌گذاری با گوشه قابل استفاده نیست.</translation>
    </message>
</context>
<context>
    <name>SiteMosaic</name>
    <message>
        <source>No member of the site is placed.</source>
        <translation>هیچ عضوی از این محوطه جای‌گذاری نشده است.</translation>
    </message>
    <message>
        <source>The members of the site lie more than %1 km apart.</source>
        <translation>اعضای این محوطه بیش از %1 کیلومتر از هم فاصله دارند.</translation>
    </message>
    <message>
        <source>The mosaic would have %1 × %2 cells, more than it can hold: choose cells of at least %3 m.</source>
        <translation>موزاییک %1 × %2 خانه می‌داشت، بیش از گنجایش آن: خانه‌هایی دست‌کم %3 متری برگزینید.</translation>
    </message>
    <message>
        <source>%1 has no area on the ground.</source>
        <translation>%1 روی زمین مساحتی ندارد.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>نوشتن %1 ممکن نشد: %2</translation>
    </message>
</context>
<context>
    <name>SitePanel</name>
    <message>
        <source>Sites (*.b3dsite)</source>
        <translation>محوطه‌ها (*.b3dsite)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>عضو</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>جای‌گذاری</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>تراز</translation>
    </message>
    <message>
        <source>Offset added to the member's values to match the others</source>
        <translation>مقداری که به مقادیر این عضو افزوده می‌شود تا با بقیه هم‌تراز شود</translation>
    </message>
    <message>
        <source>Level automatically</source>
        <translation>هم‌ترازسازی خودکار</translation>
    </message>
    <message>
        <source>Solve each member's level offset from where members overlap or touch; off keeps the offsets as they are</source>
        <translation>اختلاف تراز هر عضو را از جاهایی که اعضا روی هم می‌افتند یا به هم می‌رسند حساب کن؛ خاموش، اختلاف‌ها را همان‌گونه نگه می‌دارد</translation>
    </message>
    <message>
        <source>Hold Level</source>
        <translation>ثابت نگه‌داشتن تراز</translation>
    </message>
    <message>
        <source>Keep the chosen member at its level; the others are matched to it</source>
        <translation>عضو برگزیده تراز خود را نگه می‌دارد؛ بقیه با آن هم‌تراز می‌شوند</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>رویی</translation>
    </message>
    <message>
        <source>Where the chosen member overlaps others, show its values</source>
        <translation>جایی که عضو برگزیده با دیگران هم‌پوشانی دارد، مقادیر آن را نشان بده</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>برداشتن</translation>
    </message>
    <message>
        <source>Take the chosen member out of the site; its file stays</source>
        <translation>عضو برگزیده را از محوطه بیرون ببر؛ پرونده‌اش می‌ماند</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>صدور…</translation>
    </message>
    <message>
        <source>New Site…</source>
        <translation>محوطهٔ تازه…</translation>
    </message>
    <message>
        <source>Open Site…</source>
        <translation>باز کردن محوطه…</translation>
    </message>
    <message>
        <source>Add to Site…</source>
        <translation>افزودن به محوطه…</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>محوطه</translation>
    </message>
    <message>
        <source>New Site</source>
        <translation>محوطهٔ تازه</translation>
    </message>
    <message>
        <source>Open Site</source>
        <translation>باز کردن محوطه</translation>
    </message>
    <message>
        <source>Add to Site</source>
        <translation>افزودن به محوطه</translation>
    </message>
    <message>
        <source>Datasets (*.b3d)</source>
        <translation>مجموعه داده‌ها (*.b3d)</translation>
    </message>
    <message>
        <source>Mosaic as GeoTIFF (*.tif *.tiff)</source>
        <translation>موزاییک به‌صورت GeoTIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Export Site</source>
        <translation>صدور محوطه</translation>
    </message>
    <message>
        <source>The file type of %1 is not known. Choose a name ending in .geojson, .kml, .gpx, .gpkg, .csv or .tif.</source>
        <translation>نوع پروندهٔ %1 شناخته نیست. نامی برگزینید که به ‎.geojson، ‎.kml، ‎.gpx، ‎.gpkg، ‎.csv یا ‎.tif پایان یابد.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>نوشته شد: %1</translation>
    </message>
    <message>
        <source>%1 could not be written.

%2</source>
        <translation>%1 نوشته نشد.

%2</translation>
    </message>
    <message>
        <source>No site is open.</source>
        <translation>هیچ محوطه‌ای باز نیست.</translation>
    </message>
    <message>
        <source>%1 rows × %2, %3 × %4 m</source>
        <translation>%1 ردیف × %2، %3 × %4 متر</translation>
    </message>
    <message>
        <source>%1 (held)</source>
        <translation>%1 (ثابت)</translation>
    </message>
    <message>
        <source>%1 (on top)</source>
        <translation>%1 (رویی)</translation>
    </message>
    <message>
        <source>%1 members · mosaic %2 × %3 cells of %4 m, UTM zone %5 · %6 anomalies</source>
        <translation>%1 عضو · موزاییک %2 × %3 خانه‌ای با خانه‌های %4 متری، ناحیهٔ UTM %5 · %6 ناهنجاری</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 عضو</translation>
    </message>
</context>
<context>
    <name>SiteMapWidget</name>
    <message>
        <source>%1 m east, %2 m north</source>
        <translation>%1 متر شرق، %2 متر شمال</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>مقدار %1</translation>
    </message>
    <message>
        <source>not surveyed</source>
        <translation>پیمایش نشده</translation>
    </message>
    <message>
        <source>%1 · %2 · %3, %4</source>
        <translation>%1 · %2 · %3، %4</translation>
    </message>
    <message>
        <source>No member of the site is placed.</source>
        <translation>هیچ عضوی از این محوطه جای‌گذاری نشده است.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 متر</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 سانتی‌متر</translation>
    </message>
    <message>
        <source>receiver units</source>
        <translation>واحد گیرنده</translation>
    </message>
</context>
<context>
    <name>QualityPanel</name>
    <message>
        <source>Bars: noise of each row. Line: its level against the rows walked the same way beside it. Rows that stand out in orange.</source>
        <translation>میله‌ها: نوفه هر ردیف. خط: تراز آن نسبت به ردیف‌های همسایه‌ای که در همان جهت پیموده شده‌اند. ردیف‌های ناهنجار به رنگ نارنجی.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>ردیف</translation>
    </message>
    <message>
        <source>Why it stands out</source>
        <translation>علت ناهنجاری</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>نوفه</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>تراز</translation>
    </message>
    <message>
        <source>level</source>
        <translation>تراز</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>نوفه</translation>
    </message>
    <message>
        <source>spikes: %1</source>
        <translation>جهش‌ها: %1</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>کشیده‌شده</translation>
    </message>
    <message>
        <source>frames lost</source>
        <translation>قاب‌های ازدست‌رفته</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Measuring the rows…</source>
        <translation>در حال سنجش ردیف‌ها…</translation>
    </message>
    <message>
        <source>No dataset shown.</source>
        <translation>هیچ مجموعه‌داده‌ای نمایش داده نشده است.</translation>
    </message>
    <message>
        <source>The dataset has no rows.</source>
        <translation>مجموعه‌داده هیچ ردیفی ندارد.</translation>
    </message>
    <message>
        <source>Noise of a row: %1 (in the dataset&apos;s units). Rows that stand out: %2 of %3.</source>
        <translation>نوفه یک ردیف: %1 (به یکای مجموعه‌داده). ردیف‌های ناهنجار: %2 از %3.</translation>
    </message>
</context>
<context>
    <name>QualityChart</name>
    <message>
        <source>No rows</source>
        <translation>بدون ردیف</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>ردیف‌ها</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>The line lies outside the field.</source>
        <translation>خط بیرون از زمین است.</translation>
    </message>
    <message>
        <source>metres along the line</source>
        <translation>متر در امتداد خط</translation>
    </message>
    <message>
        <source>value (dataset units)</source>
        <translation>مقدار (یکای مجموعه‌داده)</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>میانگین</translation>
    </message>
    <message>
        <source>sensor %1</source>
        <translation>حسگر %1</translation>
    </message>
    <message>
        <source>%1 m: %2</source>
        <translation>%1 متر: %2</translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>Profile: %1</source>
        <translation>نیمرخ: %1</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>ذخیرهٔ تصویر…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>چاپ…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Row %1, along its whole length</source>
        <translation>ردیف %1، در تمام طولش</translation>
    </message>
    <message>
        <source>(%1 m across, %2 m along)</source>
        <translation>(%1 متر عرضی، %2 متر طولی)</translation>
    </message>
    <message>
        <source>From %1 to %2, %3 m long</source>
        <translation>از %1 تا %2، به طول %3 متر</translation>
    </message>
</context>
</TS>
