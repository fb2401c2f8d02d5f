/*
 * Builds a modal options dialog with three tabs (View, Data, Devices), fills its widgets from
 * QSettings once at construction, and writes them all back only in accept; reject just hides it,
 * and nothing here reloads the widgets afterwards. The background colour lives in m_color:
 * setBackgroundColor changes it and showColor paints it onto the button. The GPS device combo
 * holds port labels as text and device paths as item data. listGpsDevices rebuilds that list but
 * keeps the current choice, and gpsDevice turns the shown text back into a device path, so accept
 * stores a path rather than a label.
 */
#include "shell/OptionsWindow.h"

#include "common/Dialogs.h"
#include "common/Settings.h"
#include "gps/SerialPortEntry.h"
#include "terrain/mesh/Colormap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

// The settings object is only pointed to, and accept uses it again, so it must outlive the dialog.
OptionsWindow::OptionsWindow(QSettings* settings) : m_settings(settings)
{
    setObjectName("OptionsWindow");
    // ApplicationModal blocks input to every other window of the application while the dialog is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Options"));

    m_tabWidget = new QTabWidget(this);

    m_viewPage = new QWidget;
    m_viewPageLayout = new QVBoxLayout(m_viewPage);
    m_viewPageLayout->setAlignment(Qt::AlignLeft);

    m_backgroundRow = new QWidget;
    m_backgroundRowLayout = new QHBoxLayout(m_backgroundRow);
    // Lines up with the colormap row, which is a bare layout; the height
    // stays, as the swatch is taller than its own maximum size.
    const QMargins rowMargins = m_backgroundRowLayout->contentsMargins();
    m_backgroundRowLayout->setContentsMargins(0, rowMargins.top(), 0, rowMargins.bottom());
    m_backgroundRowLayout->addWidget(new QLabel(tr("Background Color: ")));
    m_colorButton = new QPushButton;
    m_colorButton->setMinimumSize(25, 25);
    m_colorButton->setMaximumSize(25, 25);
    // Each channel falls back to Settings::kDefaultBackground when its key is missing; alpha is
    // fixed at 255, and accept stores only r, g and b.
    m_color =
        QColor(m_settings->value("view/background/r", Settings::kDefaultBackground).toInt(),
               m_settings->value("view/background/g", Settings::kDefaultBackground).toInt(),
               m_settings->value("view/background/b", Settings::kDefaultBackground).toInt(), 255);
    showColor();
    m_colorButton->setMinimumSize(32, 32);
    m_colorButton->setToolTip(tr("Choose the background colour of the 3D view."));
    connect(m_colorButton, &QPushButton::clicked, this, &OptionsWindow::setBackgroundColor);
    m_backgroundRowLayout->addWidget(m_colorButton);
    m_viewPageLayout->addWidget(m_backgroundRow);

    m_colormapRowLayout = new QHBoxLayout;
    m_colormapRowLayout->addWidget(new QLabel(tr("Colormap: ")));
    m_colormapBox = new QComboBox;
    m_colormapBox->setObjectName("colormap");
    // A combo index is both the colormap type passed to colormapStrip and the stored
    // "view/colormap" value, so this order must follow the colormap types.
    const QStringList names{tr("Black Body Radiation"), tr("Jet"), tr("Temperature"),
                            tr("Grayscale")};
    for (int type = 0; type < names.size(); ++type)
        m_colormapBox->addItem(QIcon(QPixmap::fromImage(colormapStrip(type, 30, 20))), names[type]);
    m_colormapBox->setCurrentIndex(m_settings->value("view/colormap", 0).toInt());
    m_colormapBox->setToolTip(tr("The colours of the values in the 3D view and the previews."));
    m_colormapRowLayout->addWidget(m_colormapBox);
    m_viewPageLayout->addLayout(m_colormapRowLayout);

    m_shadingBox = new QCheckBox(tr("Use Shading?"));
    // The flags are stored as the integers 1 and 0, and only 1 counts as checked; shading defaults
    // to on and wireframe to off.
    m_shadingBox->setChecked(m_settings->value("view/shading", 1).toInt() == 1);
    m_shadingBox->setToolTip(tr("Light the landscape from the viewer, so slopes show."));
    m_viewPageLayout->addWidget(m_shadingBox);
    m_wireframeBox = new QCheckBox(tr("Wireframe"));
    m_wireframeBox->setChecked(m_settings->value("view/wireframe", 0).toInt() == 1);
    m_wireframeBox->setToolTip(tr("Draw the landscape as a net of lines instead of a surface."));
    m_viewPageLayout->addWidget(m_wireframeBox);
    m_tabWidget->addTab(m_viewPage, tr("View"));

    m_dataPage = new QWidget;
    m_dataPageLayout = new QVBoxLayout(m_dataPage);
    m_dataPageLayout->setAlignment(Qt::AlignLeft);
    m_filterBox = new QCheckBox(tr("Filter discontinuity of magnetic field?"));
    // The filter defaults to on when the key is missing.
    m_filterBox->setChecked(m_settings->value("data/filter", 1).toInt() == 1);
    m_filterBox->setToolTip(
        tr("Remove the even slope between the field's corners, so that anomalies stand out."));
    m_dataPageLayout->addWidget(m_filterBox);
    m_tabWidget->addTab(m_dataPage, tr("Data"));

    // The devices page spares the user editing the settings file by hand.
    m_devicesPage = new QWidget;
    auto* devicesLayout = new QFormLayout(m_devicesPage);
    m_demoReceiverBox = new QCheckBox(tr("Offer the demo receiver (no hardware needed)"));
    // Unlike the view and data flags, this one is stored as a boolean.
    m_demoReceiverBox->setChecked(m_settings->value("demo/receiver", false).toBool());
    devicesLayout->addRow(m_demoReceiverBox);
    // The GPS receiver: one of the serial ports present, or a device file
    // typed in; empty keeps the serial port number of older settings.
    m_gpsDeviceBox = new QComboBox;
    m_gpsDeviceBox->setObjectName("gpsDevice");
    // Editable, so a device file can be typed in; NoInsert keeps typed text out of the list, so
    // the items stay the detected ports and gpsDevice can tell a typed path from a listed label.
    m_gpsDeviceBox->setEditable(true);
    m_gpsDeviceBox->setInsertPolicy(QComboBox::NoInsert);
    m_gpsDeviceBox->lineEdit()->setPlaceholderText(
        tr("e.g. /dev/ttyUSB0 (empty: serial port number)"));
    m_gpsDeviceBox->setToolTip(
        tr("The serial port of the GPS receiver, chosen from the ports present or typed in."));
    // Room for the whole hint, which would otherwise end in an ellipsis.
    m_gpsDeviceBox->setMinimumWidth(m_gpsDeviceBox->fontMetrics().horizontalAdvance(
                                        m_gpsDeviceBox->lineEdit()->placeholderText()) +
                                    m_gpsDeviceBox->fontMetrics().averageCharWidth() * 6);
    // The stored path goes in as edit text while the list is still empty, so listGpsDevices reads
    // it back through gpsDevice and selects the port with that device if one is found.
    m_gpsDeviceBox->setEditText(m_settings->value("GPS/device", QString()).toString().trimmed());
    listGpsDevices(SerialPortEntry::available());
    auto* refreshButton = new QPushButton(tr("Refresh"));
    refreshButton->setToolTip(tr("List the serial ports again, after plugging a receiver in."));
    connect(refreshButton, &QPushButton::clicked, this,
            [this] { listGpsDevices(SerialPortEntry::available()); });
    auto* gpsRow = new QHBoxLayout;
    gpsRow->addWidget(m_gpsDeviceBox, 1);
    gpsRow->addWidget(refreshButton);
    // Positions come from that serial port, or from gpsd, which may own the
    // receiver on this computer.
    m_gpsSourceBox = new QComboBox;
    m_gpsSourceBox->setObjectName("gpsSource");
    m_gpsSourceBox->addItem(tr("Serial port"), "serial");
    m_gpsSourceBox->addItem(tr("gpsd on this computer"), "gpsd");
    m_gpsSourceBox->setToolTip(tr("Where positions come from: the receiver's serial port, or gpsd "
                                  "when it owns the receiver on this computer."));
    // Any stored value other than "gpsd", including a missing key, selects the serial port.
    m_gpsSourceBox->setCurrentIndex(m_settings->value("GPS/source").toString() == "gpsd" ? 1 : 0);
    // The device box and Refresh only matter for the serial source, so they are greyed out for
    // gpsd; the device text is still kept and saved in accept.
    const auto followSource = [this, refreshButton] {
        const bool serial = m_gpsSourceBox->currentIndex() == 0;
        m_gpsDeviceBox->setEnabled(serial);
        refreshButton->setEnabled(serial);
    };
    connect(m_gpsSourceBox, qOverload<int>(&QComboBox::currentIndexChanged), this, followSource);
    // Run once by hand, because the signal only fires on later changes and the loaded source must
    // set the initial enabled state.
    followSource();
    devicesLayout->addRow(tr("GPS source: "), m_gpsSourceBox);
    devicesLayout->addRow(tr("GPS device: "), gpsRow);
    m_tabWidget->addTab(m_devicesPage, tr("Devices"));

    m_buttonBox = new QDialogButtonBox;
    // The roles route the buttons to the accepted and rejected signals, which reach the overrides
    // of accept and reject.
    m_buttonBox->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_buttonBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &OptionsWindow::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &OptionsWindow::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_buttonBox);
}

void OptionsWindow::showColor()
{
    // The universal selector paints the button's whole background with the chosen colour.
    m_colorButton->setStyleSheet(QString("* { background-color: rgb(%1,%2,%3) }")
                                     .arg(m_color.red())
                                     .arg(m_color.green())
                                     .arg(m_color.blue()));
}

void OptionsWindow::accept()
{
    // Every value is written, changed or not, then sync flushes them to permanent storage before
    // the dialog hides.
    m_settings->setValue("view/colormap", m_colormapBox->currentIndex());
    m_settings->setValue("data/filter", m_filterBox->isChecked() ? 1 : 0);
    m_settings->setValue("view/shading", m_shadingBox->isChecked() ? 1 : 0);
    m_settings->setValue("view/wireframe", m_wireframeBox->isChecked() ? 1 : 0);
    m_settings->setValue("view/background/r", m_color.red());
    m_settings->setValue("view/background/g", m_color.green());
    m_settings->setValue("view/background/b", m_color.blue());
    m_settings->setValue("demo/receiver", m_demoReceiverBox->isChecked());
    // Stores the device path behind a listed label, or the trimmed typed text.
    m_settings->setValue("GPS/device", gpsDevice());
    // The item data is "serial" or "gpsd", matching what the constructor reads back.
    m_settings->setValue("GPS/source", m_gpsSourceBox->currentData().toString());
    m_settings->sync();
    hide();
}

void OptionsWindow::listGpsDevices(const std::vector<SerialPortEntry>& ports)
{
    // Read before clear, because clear drops the items whose data gpsDevice needs to map a label
    // back to a path.
    const QString chosen = gpsDevice();
    m_gpsDeviceBox->clear();
    for (const SerialPortEntry& port : ports)
        m_gpsDeviceBox->addItem(port.label(), port.device);
    // Matched by device path: with "/dev/ttyUSB0" chosen and a new port carrying that device, the
    // port is selected and shown by its label; otherwise the path stays as typed text.
    const int index = m_gpsDeviceBox->findData(chosen);
    // The emptiness test keeps an empty choice from selecting a port whose device data is empty.
    if (index >= 0 && !chosen.isEmpty()) {
        m_gpsDeviceBox->setCurrentIndex(index);
    } else {
        // Index -1 selects no item, so the text below is free edit text rather than a port.
        m_gpsDeviceBox->setCurrentIndex(-1);
        m_gpsDeviceBox->setEditText(chosen);
    }
}

QString OptionsWindow::gpsDevice() const
{
    // A listed port shows its label; what was typed is the device itself.
    const int index = m_gpsDeviceBox->findText(m_gpsDeviceBox->currentText());
    // If two ports share a label, findText returns the first, and a typed path that equals a label
    // is read as that port.
    if (index >= 0)
        return m_gpsDeviceBox->itemData(index).toString();
    return m_gpsDeviceBox->currentText().trimmed();
}

void OptionsWindow::done(int)
{
    // Hiding the dialog ends its modal loop; the result code is not used.
}

void OptionsWindow::reject()
{
    // Nothing is written to the settings; the widgets keep their edits.
    hide();
}

void OptionsWindow::setBackgroundColor()
{
    // The picker starts at the colour shown; cancelling it keeps that colour.
    const QColor chosen = Dialogs::instance().color(m_color, tr("Background Color"));
    if (!chosen.isValid())
        return;
    m_color = chosen;
    // Repaints the button only after a colour was really chosen.
    showColor();
}
