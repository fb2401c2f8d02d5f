#pragma once

#include <QColor>
#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;
class QSettings;
class QTabWidget;
class QVBoxLayout;
struct SerialPortEntry;

// The options dialog: background colour, colormap, shading, wireframe, the
// trend filter, and the devices (demo receiver, GPS device file). Nothing is
// written to the settings before OK.
class OptionsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsWindow(QSettings* settings);

    // Offers these serial ports for the GPS receiver (the dialog lists the
    // ports present when it opens and on Refresh); the device chosen so far
    // stays chosen.
    void listGpsDevices(const std::vector<SerialPortEntry>& ports);
    // The GPS device file as chosen now; empty for the serial port number.
    QString gpsDevice() const;

public slots:
    void accept() override;
    void done(int r) override;
    void reject() override;
    void setBackgroundColor();

private:
    void showColor();

    QSettings* m_settings;
    QTabWidget* m_tabWidget;
    QDialogButtonBox* m_buttonBox;
    QWidget* m_viewPage;
    QWidget* m_dataPage;
    QWidget* m_backgroundRow;
    QHBoxLayout* m_backgroundRowLayout;
    QVBoxLayout* m_viewPageLayout;
    QVBoxLayout* m_dataPageLayout;
    QHBoxLayout* m_colormapRowLayout;
    QPushButton* m_colorButton;
    QComboBox* m_colormapBox;
    QCheckBox* m_filterBox;
    QCheckBox* m_shadingBox;
    QCheckBox* m_wireframeBox;
    QColor m_color;
    QWidget* m_devicesPage;
    QCheckBox* m_demoReceiverBox;
    QComboBox* m_gpsDeviceBox;
    QComboBox* m_gpsSourceBox;
};
