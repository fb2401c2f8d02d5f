<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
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
        <source>The dataset is not yet saved to disk. Do you relly want to proceed?</source>
        <translation>مجموعه داده هنوز روی دیسک ذخیره نشده است. آیا واقعاً می‌خواهید ادامه دهید؟</translation>
    </message>
</context>
<context>
    <name>DataSetFile</name>
    <message>
        <source>Couldn&apos;t open file!</source>
        <translation>فایل باز نشد!</translation>
    </message>
    <message>
        <source>The selected File doesn&apos;t seem
to have the appropriate type.</source>
        <translation>به نظر می‌رسد فایل انتخاب‌شده
از نوع مناسب نیست.</translation>
    </message>
    <message>
        <source>Not all data could be written; the disk may be full.</source>
        <translation>همه داده‌ها نوشته نشدند؛ شاید دیسک پر باشد.</translation>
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
    <name>GUI</name>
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
        <source>Print 3D-View</source>
        <translation>چاپ نمای سه‌بعدی</translation>
    </message>
    <message>
        <source>Save 3D-View to File</source>
        <translation>ذخیره نمای سه‌بعدی در فایل</translation>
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
</context>
<context>
    <name>MainWidget</name>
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
        <source>Device Info: </source>
        <translation>اطلاعات دستگاه: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>باتری: </translation>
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
</context>
<context>
    <name>Terrain</name>
    <message>
        <source>Creating 3D Landscape</source>
        <translation>ساخت چشم‌انداز سه‌بعدی</translation>
    </message>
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
</context>
</TS>
