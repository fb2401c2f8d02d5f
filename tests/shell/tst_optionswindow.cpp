/*
 * These tests drive OptionsWindow against a Settings store opened in each test. They find widgets
 * by object name or by visible text, change them, then close with accept or reject and read the
 * stored keys back. Accepting writes every shown value, including untouched ones, and rejecting
 * writes none. Colour-picker answers come from TestBase's dialogs(), which records each call's
 * text and title and must be primed before the click that opens the picker. The GPS tests feed
 * port lists through listGpsDevices and read the trimmed choice through gpsDevice().
 */
#include "TestBase.h"

#include "common/Settings.h"
#include "gps/SerialPortEntry.h"
#include "shell/OptionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestOptionsWindow : public TestBase
{
    Q_OBJECT

private slots:
    void firstStartShowsDefaults();
    void okWritesEveryKeyAtOnce();
    void cancelWritesNothing();
    void colorPickerStartsAtTheColourAndCancelKeepsIt();
    void storedOddValuesShowUnchecked();
    void gpsDeviceChosenFromThePorts();
    void gpsdChosenAsTheSource();

private:
    // Returns the first child of type T whose text() equals text exactly, or nullptr, so labels
    // must match character for character, question marks included.
    template <typename T> static T* child(OptionsWindow& w, const QString& text);
};

template <typename T> T* TestOptionsWindow::child(OptionsWindow& w, const QString& text)
{
    for (T* c : w.findChildren<T*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

void TestOptionsWindow::firstStartShowsDefaults()
{
    const auto settings = Settings::open();
    OptionsWindow w(settings.get());
    QCOMPARE(w.windowTitle(), QString("Options"));
    auto* colormap = w.findChild<QComboBox*>("colormap");
    QCOMPARE(colormap->count(), 4);
    QCOMPARE(colormap->currentIndex(), 0); // Black Body Radiation
    QCOMPARE(colormap->itemText(1), QString("Jet"));
    QVERIFY(child<QCheckBox>(w, "Use Shading?")->isChecked());
    QVERIFY(!child<QCheckBox>(w, "Wireframe")->isChecked());
    QVERIFY(child<QCheckBox>(w, "Filter discontinuity of magnetic field?")->isChecked());
    // The colour swatch is a button with empty text; this loop keeps the last such button it
    // meets.
    QPushButton* swatch = nullptr;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text().isEmpty())
            swatch = b;
    QVERIFY(swatch);
    // With nothing stored, the background starts at 15,15,15.
    QCOMPARE(swatch->styleSheet(), QString("* { background-color: rgb(15,15,15) }"));
    QCOMPARE(swatch->maximumSize(), QSize(25, 25));
}

void TestOptionsWindow::okWritesEveryKeyAtOnce()
{
    auto settings = Settings::open();
    OptionsWindow w(settings.get());
    w.findChild<QComboBox*>("colormap")->setCurrentIndex(2);
    child<QCheckBox>(w, "Use Shading?")->setChecked(false);
    child<QCheckBox>(w, "Filter discontinuity of magnetic field?")->setChecked(false);
    child<QCheckBox>(w, "Offer the demo receiver (no hardware needed)")->setChecked(true);
    // The surrounding spaces are trimmed before storing, as the GPS/device check below shows.
    w.findChild<QLineEdit*>()->setText(" /dev/ttyUSB0 ");
    w.show();
    w.accept();
    QVERIFY(!w.isVisible());

    // Another reader of the file sees the values: they were written to disk.
    QSettings file(appDir() + "/config/options.ini", QSettings::IniFormat);
    QCOMPARE(file.value("view/colormap").toInt(), 2);
    QCOMPARE(file.value("view/shading").toInt(), 0);
    // Wireframe was never touched, yet it is written, so accept stores every key and not only the
    // changed ones.
    QCOMPARE(file.value("view/wireframe").toInt(), 0);
    QCOMPARE(file.value("data/filter").toInt(), 0);
    QCOMPARE(file.value("view/background/r").toInt(), 15);
    QCOMPARE(file.value("view/background/b").toInt(), 15);
    QCOMPARE(file.value("demo/receiver").toBool(), true);
    QCOMPARE(file.value("GPS/device").toString(), QString("/dev/ttyUSB0"));
}

void TestOptionsWindow::cancelWritesNothing()
{
    auto settings = Settings::open();
    OptionsWindow w(settings.get());
    child<QCheckBox>(w, "Wireframe")->setChecked(true);
    w.findChild<QComboBox*>("colormap")->setCurrentIndex(3);
    w.show();
    w.reject();
    QVERIFY(!w.isVisible());
    // sync reloads the store, so contains reflects what reached the file; reject must leave even
    // the default values unwritten.
    settings->sync();
    QVERIFY(!settings->contains("view/wireframe"));
    QVERIFY(!settings->contains("view/colormap"));
}

void TestOptionsWindow::colorPickerStartsAtTheColourAndCancelKeepsIt()
{
    auto settings = Settings::open();
    settings->setValue("view/background/r", 40);
    settings->setValue("view/background/g", 60);
    settings->setValue("view/background/b", 80);
    const auto swatchOf = [](OptionsWindow& w) {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text().isEmpty())
                return b;
        return static_cast<QPushButton*>(nullptr);
    };

    OptionsWindow w(settings.get());
    QPushButton* swatch = swatchOf(w);
    QVERIFY(swatch);
    QVERIFY(!swatch->toolTip().isEmpty());
    // An invalid QColor stands for a cancelled picker; it is queued before the click that opens
    // it.
    dialogs().answerColor(QColor()); // cancelled
    QTest::mouseClick(swatch, Qt::LeftButton);
    // The picker opens at the stored colour in hex: 40,60,80 becomes 0x28,0x3c,0x50, giving
    // "#283c50".
    QCOMPARE(dialogs().calls().last().text, QString("#283c50"));
    QCOMPARE(dialogs().calls().last().title, QString("Background Color"));
    QCOMPARE(swatch->styleSheet(), QString("* { background-color: rgb(40,60,80) }"));
    w.accept();
    QCOMPARE(settings->value("view/background/r").toInt(), 40);
    QCOMPARE(settings->value("view/background/b").toInt(), 80);

    // A chosen colour is shown and stored; the next pick starts there.
    OptionsWindow again(settings.get());
    dialogs().answerColor(QColor(200, 100, 50));
    QTest::mouseClick(swatchOf(again), Qt::LeftButton);
    QCOMPARE(swatchOf(again)->styleSheet(), QString("* { background-color: rgb(200,100,50) }"));
    dialogs().answerColor(QColor());
    QTest::mouseClick(swatchOf(again), Qt::LeftButton);
    // The second pick starts from the colour chosen before: 200,100,50 becomes "#c86432".
    QCOMPARE(dialogs().calls().last().text, QString("#c86432"));
    again.accept();
    QCOMPARE(settings->value("view/background/g").toInt(), 100);
}

void TestOptionsWindow::storedOddValuesShowUnchecked()
{
    auto settings = Settings::open();
    // Stored values other than the checked one show unchecked, and accepting rewrites them as 0.
    settings->setValue("view/shading", 7);
    settings->setValue("data/filter", 2);
    OptionsWindow w(settings.get());
    QVERIFY(!child<QCheckBox>(w, "Use Shading?")->isChecked());
    QVERIFY(!child<QCheckBox>(w, "Filter discontinuity of magnetic field?")->isChecked());
    w.accept();
    QCOMPARE(settings->value("view/shading").toInt(), 0);
    QCOMPARE(settings->value("data/filter").toInt(), 0);
}

// The GPS receiver is chosen from the serial ports present or typed in; an
// empty choice leaves older settings on their port number.
void TestOptionsWindow::gpsDeviceChosenFromThePorts()
{
    // The second port has no description and ids of -1, so its label is only the path.
    const std::vector<SerialPortEntry> ports{
        {"/dev/ttyACM0", "u-blox GNSS receiver", 0x1546, 0x01a7}, {"/dev/ttyS0", "", -1, -1}};
    QCOMPARE(ports[0].label(),
             QString::fromUtf8("/dev/ttyACM0 – u-blox GNSS receiver (USB 1546:01a7)"));
    QCOMPARE(ports[1].label(), QString("/dev/ttyS0"));

    auto settings = Settings::open();
    // An older port number, which an empty device choice must leave as it is.
    settings->setValue("GPS/port", 5);
    {
        OptionsWindow w(settings.get());
        auto* box = w.findChild<QComboBox*>("gpsDevice");
        QVERIFY(box && box->isEditable());
        // The box lists whatever ports this machine has, so the count is compared with available()
        // rather than a fixed number.
        QCOMPARE(box->count(), int(SerialPortEntry::available().size()));
        QCOMPARE(w.gpsDevice(), QString());
        w.accept();
        QCOMPARE(settings->value("GPS/device").toString(), QString());
        QCOMPARE(settings->value("GPS/port").toInt(), 5);
    }
    settings->setValue("GPS/device", "/dev/ttyACM0");
    OptionsWindow w(settings.get());
    auto* box = w.findChild<QComboBox*>("gpsDevice");
    // The given list replaces the items, and the stored device path selects its entry.
    w.listGpsDevices(ports);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), ports[0].label()); // the stored device, found in the list
    QCOMPARE(w.gpsDevice(), QString("/dev/ttyACM0"));
    box->setCurrentIndex(1);
    QCOMPARE(w.gpsDevice(), QString("/dev/ttyS0"));
    // A device not in the list stays when the list is taken again.
    box->setEditText("/dev/serial/by-id/usb-GPS ");
    w.listGpsDevices(ports);
    QCOMPARE(w.gpsDevice(), QString("/dev/serial/by-id/usb-GPS"));
    w.accept();
    QCOMPARE(settings->value("GPS/device").toString(), QString("/dev/serial/by-id/usb-GPS"));
}

// gpsd instead of the serial port: the device is then not asked for.
void TestOptionsWindow::gpsdChosenAsTheSource()
{
    auto settings = Settings::open();
    // Without a stored source, the window falls back to the serial port.
    settings->remove("GPS/source");
    {
        OptionsWindow w(settings.get());
        auto* source = w.findChild<QComboBox*>("gpsSource");
        auto* device = w.findChild<QComboBox*>("gpsDevice");
        QVERIFY(source && device);
        QCOMPARE(source->count(), 2);
        QCOMPARE(source->currentText(), QString("Serial port"));
        QVERIFY(device->isEnabled());
        source->setCurrentIndex(source->findText("gpsd on this computer"));
        // Choosing gpsd disables the device box at once, before accept.
        QVERIFY(!device->isEnabled());
        w.accept();
        QCOMPARE(settings->value("GPS/source").toString(), QString("gpsd"));
    }
    OptionsWindow w(settings.get());
    auto* source = w.findChild<QComboBox*>("gpsSource");
    QCOMPARE(source->currentText(), QString("gpsd on this computer"));
    source->setCurrentIndex(0);
    w.accept();
    // Index 0 is the serial port, stored as "serial".
    QCOMPARE(settings->value("GPS/source").toString(), QString("serial"));
}

// QTEST_MAIN builds a full application object, which the widgets under test need.
QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
