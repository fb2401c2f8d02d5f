/*
 * Paints the live probe display into an off-screen image the size of the widget and copies it to
 * the screen. Each paint while active appends the mean of the latest values to a long and a short
 * history. The mode decides whether the buffer shows a bar per sensor, a preview image, or a
 * tilted strip of the long history. In frequency mode, wavelet analyzers turn the histories into
 * images on two child labels. A warning freezes the last buffer under a red notice. initialise
 * must run first: it sizes the vectors and creates the analyzers.
 */
#include "recording/ui/PainterWidget.h"

#include "common/NumberFormat.h"
#include "recording/analysis/WaveletAnalyzer.h"
#include "terrain/images/ImageLabel.h"
#include "terrain/images/ImageWidget.h"
#include "terrain/mesh/Colormap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

PainterWidget::PainterWidget(QWidget* parent, int colormapType, const QImage* previewImage)
    : QWidget(parent), m_colormapType(colormapType), m_previewImage(previewImage),
      m_seriesLabel(new ImageLabel), m_scalogramLabel(new ImageLabel),
      m_background(QColor(6, 8, 15)), m_pen(Qt::white)
{
    setMinimumSize(200, 250);
    m_titleFont.setPixelSize(15);
    m_labelFont.setPixelSize(kLabelPixelSize);
    m_warningFont.setPixelSize(24);
    m_warningFont.setBold(true);
    for (ImageLabel* label : {m_seriesLabel, m_scalogramLabel}) {
        // Parented here so the widget owns them; hidden until frequency mode.
        label->setParent(this);
        label->hide();
    }
}

PainterWidget::~PainterWidget() = default;

void PainterWidget::initialise(int numSensors, float sensorMin, float sensorMax)
{
    // A negative count becomes 0, and with 0 sensors paintEvent draws nothing into the buffer.
    m_numSensors = std::max(0, numSensors);
    m_sensorMin = sensorMin;
    m_sensorMax = sensorMax;
    m_values.assign(static_cast<size_t>(m_numSensors), 0);
    // The histories start with one zero per sensor (four zeros for four sensors), not empty.
    m_longHistory.assign(static_cast<size_t>(m_numSensors), 0);
    m_shortHistory.assign(static_cast<size_t>(m_numSensors), 0);
    // Minimum width grows by 110 px per sensor up to 200: one sensor gives 110, two or more give
    // 200.
    setMinimumSize(std::min(110 * m_numSensors, 200), 250);
    // New analyzers replace any earlier ones and drop their results.
    m_longAnalyzer = std::make_unique<WaveletAnalyzer>(m_colormapType);
    m_shortAnalyzer = std::make_unique<WaveletAnalyzer>(m_colormapType);
}

void PainterWidget::setValues(const std::vector<int>& frame, bool active)
{
    // Only the first numSensors entries are copied. Extra entries of a longer frame, such as a
    // trailing status, are ignored; a shorter frame leaves the remaining values as they were.
    const size_t n = std::min(frame.size(), m_values.size());
    std::copy(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n), m_values.begin());
    m_active = active;
    update();
}

void PainterWidget::setWarning(Warning warning)
{
    // Repaints only on a change.
    if (warning == m_warning)
        return;
    m_warning = warning;
    update();
}

QString PainterWidget::warningText(Warning warning)
{
    switch (warning) {
    case ConnectionLost:
        return tr("Connection Lost!");
    case ReceiverLost:
        return tr("Receiver lost, reconnecting…");
    // NoWarning and any other value give an empty text.
    default:
        return {};
    }
}

void PainterWidget::drawWarning(QPainter& painter)
{
    // Light text on a solid red box and a bright frame: readable on the dark
    // display and on any picture below it.
    const QString text = warningText(m_warning);
    const QFontMetrics metrics(m_warningFont);
    const int padding = 12;
    // The box fits the text plus 12 px padding on each side but never exceeds the width less 8 px;
    // longer text wraps inside it.
    const int boxWidth = std::min(width() - 8, metrics.horizontalAdvance(text) + 2 * padding);
    const QRect box((width() - boxWidth) / 2, height() / 2 - metrics.height(), boxWidth,
                    metrics.height() + 2 * padding);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 0, 0));
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(Qt::white);
    painter.setFont(m_warningFont);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(230, 40, 40), 4));
    // A 4 px frame 2 px inside the edge marks the whole widget as well as the box.
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
}

void PainterWidget::showSensorValues()
{
    // The mode takes effect at the next paint; no repaint is requested here.
    m_mode = SensorValues;
    m_seriesLabel->hide();
    m_scalogramLabel->hide();
}

void PainterWidget::showPreview()
{
    m_mode = Preview;
    m_seriesLabel->hide();
    m_scalogramLabel->hide();
}

void PainterWidget::showFrequency()
{
    m_mode = Frequency;
    m_seriesLabel->show();
    m_scalogramLabel->show();
}

void PainterWidget::resizeEvent(QResizeEvent* event)
{
    // A new buffer is made for each size and cleared to the background, so the old picture is
    // lost.
    m_buffer = QImage(size(), QImage::Format_ARGB32);
    m_buffer.fill(m_background.color());
    QWidget::resizeEvent(event);
}

int PainterWidget::baseY() const
{
    // The baseline sits at five sixths of the height, e.g. 250 for a 300 px widget.
    return static_cast<int>(height() / 1.2);
}

int PainterWidget::columnWidth() const
{
    // Integer division: 250 px over 3 sensors gives 83 px columns; without sensors the whole width
    // is one column.
    return m_numSensors > 0 ? width() / m_numSensors : width();
}

QColor PainterWidget::colour(double value, double min, double max) const
{
    return QColor(colormapRgb(static_cast<float>(value), static_cast<float>(min),
                              static_cast<float>(max), m_colormapType));
}

double PainterWidget::indicatorValue() const
{
    if (!m_shortAnalyzer)
        return 0.0;
    // Before the first analysis the fraction is 0 and the indicator rests at
    // the low end.
    const double f = m_shortAnalyzer->significantFraction();
    // Fractions above 0.5 also give 0. A fraction of 0.1 gives 0.4, high on the 0 to 0.5 indicator
    // scale.
    return f > 0 && f <= 0.5 ? 0.5 - f : 0.0;
}

void PainterWidget::paintEvent(QPaintEvent*)
{
    QPainter widgetPainter(this);
    if (m_warning != NoWarning) {
        // The last buffer is shown unchanged under the warning, and no history sample is taken.
        widgetPainter.drawImage(0, 0, m_buffer);
        drawWarning(widgetPainter);
        return;
    }
    if (m_active && m_numSensors > 0) {
        // The sample is the integer mean of the values: {10, 21} gives 15.
        const long long sum = std::accumulate(m_values.begin(), m_values.end(), 0LL);
        const int mean = static_cast<int>(sum / m_numSensors);
        m_longHistory.push_back(mean);
        m_shortHistory.push_back(mean);
    }
    // Trimmed on every paint, active or not, so each history keeps only its newest kShortHistory
    // or kLongHistory samples.
    while (m_shortHistory.size() > kShortHistory)
        m_shortHistory.pop_front();
    while (m_longHistory.size() > kLongHistory)
        m_longHistory.pop_front();

    // Before the first resize the buffer is null, so nothing is drawn.
    if (m_numSensors == 0 || m_buffer.isNull())
        return;
    {
        // The buffer painter lives in this block, so it has ended before the buffer is used below.
        QPainter painter(&m_buffer);
        switch (m_mode) {
        case SensorValues:
            paintSensorValues(painter);
            break;
        case Preview:
            paintPreview(painter);
            break;
        default:
            paintFrequency(painter);
            break;
        }
    }
    if (m_mode == Frequency)
        updateFrequencyViews();
    widgetPainter.drawImage(0, 0, m_buffer);
}

QString PainterWidget::sensorName(int i) const
{
    return tr("Sensor") + QStringLiteral(" %1").arg(NumberFormat::whole(i + 1));
}

int PainterWidget::labelPixelSize() const
{
    // The widest two-line label: the last sensor's name over a five-digit value.
    const int room = columnWidth() - 6;
    const QString name = sensorName(std::max(0, m_numSensors - 1));
    QFont font = m_labelFont;
    int size = kLabelPixelSize;
    // Shrinks one pixel at a time until the wider of the name and "32768" fits the column less 6
    // px. If no size fits, the loop ends at kSmallestLabelPixelSize.
    for (; size > kSmallestLabelPixelSize; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (std::max(metrics.horizontalAdvance(name),
                     metrics.horizontalAdvance(QStringLiteral("32768"))) <= room)
            break;
    }
    return size;
}

void PainterWidget::drawSensorLabels(QPainter& painter)
{
    const int colW = columnWidth();
    QFont font = m_labelFont;
    font.setPixelSize(labelPixelSize());
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(m_pen);
    // The text baseline sits 9 px above the bottom; a two-line label puts the name one line
    // spacing higher.
    const int bottom = height() - 9;
    for (int i = 0; i < m_numSensors; ++i) {
        const QString name = sensorName(i);
        const QString value = NumberFormat::whole(m_values[static_cast<size_t>(i)]);
        const QString line = name + QStringLiteral(": ") + value;
        auto centred = [&](const QString& text) {
            // Centres text in column i: with 100 px columns and 60 px of text, column 2 starts its
            // text at 220.
            return static_cast<int>((colW - metrics.horizontalAdvance(text)) * 0.5 + i * colW);
        };
        // One line where the column has room, else the value under the name.
        if (metrics.horizontalAdvance(line) <= colW - 6) {
            painter.drawText(centred(line), bottom, line);
        } else {
            painter.drawText(centred(name), bottom - metrics.lineSpacing(), name);
            painter.drawText(centred(value), bottom, value);
        }
    }
}

void PainterWidget::paintSensorValues(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const int base = baseY();
    const int colW = columnWidth();
    painter.fillRect(m_buffer.rect(), m_background);
    painter.setPen(m_pen);
    painter.setFont(m_titleFont);
    painter.drawText(5, 20, QStringLiteral("Sensors"));
    painter.drawLine(0, base, w, base);

    // The stems are drawn in this grey; white is used only for the rectangles, inside save and
    // restore.
    painter.setPen(QColor(128, 128, 128));
    // Dividers lie between columns only, none before the first or after the last.
    for (int k = 1; k < m_numSensors; ++k)
        painter.drawLine(k * colW, 30, k * colW, h - 30);

    // The bar height divides the value itself by the span; an empty span
    // gives no bar.
    const double span = static_cast<double>(m_sensorMax) - m_sensorMin;
    for (int i = 0; i < m_numSensors; ++i) {
        const int v = m_values[static_cast<size_t>(i)];
        const QColor c = colour(v, m_sensorMin, m_sensorMax);
        // A 400 px widget with span 1000 and value 500 gives a bar 150 px above the baseline.
        const int top = base - (span != 0 ? static_cast<int>(h * 0.75 * (v / span)) : 0);
        const int centre = static_cast<int>(colW * 0.5 + i * colW);
        painter.drawLine(centre, base, centre, top);
        painter.save();
        painter.setPen(m_pen);
        painter.setBrush(c);
        const int left = static_cast<int>(colW * 0.2 + i * colW);
        // min and max keep the rectangle's corners in order when top lies below the base, as with
        // a negative span; the bar covers the middle 60 % of the column.
        painter.drawRect(QRect(QPoint(left, std::min(base, top)),
                               QPoint(left + static_cast<int>(colW * 0.6), std::max(base, top))));
        painter.restore();
    }
    drawSensorLabels(painter);
}

void PainterWidget::paintPreview(QPainter& painter)
{
    const int base = baseY();
    painter.fillRect(m_buffer.rect(), m_background);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, base, width(), base);
    drawSensorLabels(painter);
    painter.setFont(m_titleFont);
    painter.setPen(m_pen);
    const int fontHeight = QFontMetrics(m_titleFont).height();
    painter.drawText(5, fontHeight + 10, tr("Preview:"));
    // The preview is drawn at its own size two title lines down; a null pointer or null image
    // leaves only the labels and the title.
    if (m_previewImage && !m_previewImage->isNull())
        painter.drawImage(0, 2 * fontHeight + 5, *m_previewImage);
}

void PainterWidget::paintFrequency(QPainter& painter)
{
    // Counted per frequency paint; updateFrequencyViews uses its parity.
    ++m_paintCount;
    const int w = width();
    const int h = height();
    const int base = baseY();
    painter.fillRect(m_buffer.rect(), m_background);
    painter.setPen(m_pen);
    painter.setFont(m_titleFont);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, base, w, base);
    painter.setFont(m_labelFont);

    // The recent signal as a strip running towards the horizon.
    QTransform perspective;
    perspective.translate(w * 0.5, base);
    // Tilting 77 degrees about the x axis around the baseline lays the strip back away from the
    // viewer.
    perspective.rotate(77, Qt::XAxis);
    perspective.translate(-w * 0.5, -base);
    painter.setTransform(perspective);
    painter.setPen(Qt::NoPen);
    const int stripX = static_cast<int>(w * 0.55);
    const int stripW = static_cast<int>(w * 0.45);
    int i = 0;
    // The newest sample is drawn first at the baseline. Each older one is 20 px further up but 30
    // px tall, so neighbours overlap by 10 px.
    for (auto it = m_longHistory.rbegin(); it != m_longHistory.rend(); ++it, ++i) {
        painter.setBrush(colour(*it, m_sensorMin, m_sensorMax));
        painter.drawRect(stripX, base - 30 - 20 * i, stripW, 30);
    }
    painter.setPen(m_pen);
    painter.setBrush(Qt::NoBrush);
    // The outline runs h*h+1 px up the tilted plane (160001 for a 400 px widget), far beyond the
    // coloured strip.
    const long long reach = static_cast<long long>(h) * h + 1;
    painter.drawRect(
        QRect(stripX, static_cast<int>(base - reach), stripW, static_cast<int>(reach)));
    painter.resetTransform();

    // The indicator appears once the long history holds more than four samples.
    if (m_longHistory.size() > 4) {
        painter.setBrush(colour(indicatorValue(), 0, 0.5));
        painter.drawEllipse(static_cast<int>(w * 0.5 + 50), 20, 64, 64);
        painter.setBrush(Qt::NoBrush);
    }
    drawSensorLabels(painter);
}

void PainterWidget::updateFrequencyViews()
{
    // Needs at least four samples. The analyzers are fed only while active, but their last images
    // are still rescaled when inactive.
    if (m_longHistory.size() <= 3)
        return;
    if (m_active) {
        const int min = static_cast<int>(m_sensorMin);
        const int max = static_cast<int>(m_sensorMax);
        m_longAnalyzer->update(m_longHistory, min, max);
        m_shortAnalyzer->update(m_shortHistory, min, max);
    }
    const QImage& series = m_longAnalyzer->seriesImage();
    const QImage& scalogram = m_longAnalyzer->scalogramImage();
    if (series.isNull() || scalogram.isNull())
        return;
    // Views are at most half the widget wide and at least 1 px wide, and keep the analyzer's image
    // height.
    const int viewWidth = std::max(1, std::min(series.width(), static_cast<int>(width() * 0.5)));
    m_seriesView =
        series.scaled(viewWidth, series.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_scalogramView = scalogram.scaled(viewWidth, scalogram.height(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    // Label geometry and images are refreshed only on every second frequency paint. The labels
    // hold pointers to these member images, which are refilled in place.
    if (m_paintCount % 2 == 0) {
        m_seriesLabel->setGeometry(0, 0, m_seriesView.width(), m_seriesView.height());
        m_scalogramLabel->setGeometry(0, m_seriesView.height() + 10, m_scalogramView.width(),
                                      m_scalogramView.height());
        m_seriesLabel->setImage(&m_seriesView);
        m_scalogramLabel->setImage(&m_scalogramView);
    }
}
