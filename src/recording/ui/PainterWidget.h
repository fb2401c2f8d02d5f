#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

class ImageLabel;
class WaveletAnalyzer;

// The live display of a recording: sensor bars, the field preview that the
// recording window builds, or the frequency view (a perspective strip of the
// recent signal, a significance indicator and the wavelet images).
class PainterWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode { SensorValues = 0, Preview = 1, Frequency = 2 };
    enum Warning { NoWarning = 0, ConnectionLost, ReceiverLost };
    static constexpr size_t kLongHistory = 400;
    static constexpr size_t kShortHistory = 15;
    static constexpr int kLabelPixelSize = 16;
    static constexpr int kSmallestLabelPixelSize = 9;

    // previewImage is owned by the recording window and outlives the widget.
    PainterWidget(QWidget* parent, int colormapType, const QImage* previewImage);
    ~PainterWidget() override;

    // Sets up for a link (and again after every row): clears the histories
    // and starts the analyses afresh.
    void initialise(int numSensors, float sensorMin, float sensorMax);
    // Shows the first numSensors values of frame; active marks live values.
    void setValues(const std::vector<int>& frame, bool active);
    // Until it is cleared, every paint shows the warning over the last
    // picture painted without one.
    void setWarning(Warning warning);
    Warning warning() const { return m_warning; }
    static QString warningText(Warning warning);

    int mode() const { return m_mode; }
    int numSensors() const { return m_numSensors; }
    const std::vector<int>& values() const { return m_values; }
    bool isActive() const { return m_active; }
    const std::deque<int>& longHistory() const { return m_longHistory; }
    const std::deque<int>& shortHistory() const { return m_shortHistory; }
    const WaveletAnalyzer* longAnalyzer() const { return m_longAnalyzer.get(); }
    const WaveletAnalyzer* shortAnalyzer() const { return m_shortAnalyzer.get(); }
    ImageLabel* seriesLabel() const { return m_seriesLabel; }
    ImageLabel* scalogramLabel() const { return m_scalogramLabel; }
    int paintCount() const { return m_paintCount; }
    // Pixel size of the sensor labels; they shrink only when the columns are
    // too narrow, and take two lines before that.
    int labelPixelSize() const;
    // Value shown by the frequency indicator (0 .. 0.5).
    double indicatorValue() const;

public slots:
    void showSensorValues();
    void showPreview();
    void showFrequency();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintSensorValues(QPainter& painter);
    void paintPreview(QPainter& painter);
    void paintFrequency(QPainter& painter);
    void drawSensorLabels(QPainter& painter);
    void drawWarning(QPainter& painter);
    QString sensorName(int i) const;
    void updateFrequencyViews();
    QColor colour(double value, double min, double max) const;
    int baseY() const;
    int columnWidth() const;

    std::vector<int> m_values;
    int m_numSensors = 0;
    float m_sensorMin = 0;
    float m_sensorMax = 0;
    int m_colormapType;
    bool m_active = false;
    Warning m_warning = NoWarning;
    int m_mode = SensorValues;
    const QImage* m_previewImage;
    QImage m_buffer;
    std::deque<int> m_longHistory;
    std::deque<int> m_shortHistory;
    std::unique_ptr<WaveletAnalyzer> m_longAnalyzer;
    std::unique_ptr<WaveletAnalyzer> m_shortAnalyzer;
    QImage m_seriesView;
    QImage m_scalogramView;
    ImageLabel* m_seriesLabel;
    ImageLabel* m_scalogramLabel;
    int m_paintCount = 0;
    QBrush m_background;
    QFont m_titleFont;
    QFont m_labelFont;
    QFont m_warningFont;
    QPen m_pen;
};
