#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QPainter;
class QRect;

// A vertical colour bar: the colours of a ramp between two values, low at the
// bottom, with round numbers beside it and a caption along it that names the
// quantity and its unit. It paints onto any QPainter, so the same bar appears
// beside a view, in a window of its own painting and on a printed page.
class ColorBar
{
public:
    struct Tick
    {
        double fraction; // 0 at the bottom of the bar, 1 at the top
        QString text;
    };

    // An empty bar paints nothing.
    ColorBar() = default;
    // The colours of the ramp of colormap type whose ends are rampMin and
    // rampMax; by default the whole ramp is shown and labelled with its own
    // values.
    ColorBar(int colormap, double rampMin, double rampMax);

    // The part of the ramp shown, bottom to top.
    void setShownRange(double low, double high);
    // The numbers written at the bottom and the top of the bar; values in
    // between are linear.
    void setLabelRange(double low, double high);
    void setCaption(const QString& caption) { m_caption = caption; }

    // A bar without a finite, non-empty range paints its caption only.
    bool hasRange() const;
    int colormap() const { return m_colormap; }
    double shownLow() const { return m_shownLow; }
    double shownHigh() const { return m_shownHigh; }
    double labelLow() const { return m_labelLow; }
    double labelHigh() const { return m_labelHigh; }
    const QString& caption() const { return m_caption; }

    // Ticks at round numbers (1, 2, 2.5 or 5 times a power of ten), at most
    // maxCount of them.
    std::vector<Tick> ticks(int maxCount) const;
    // The step between round numbers that gives at most maxCount ticks over span.
    static double roundStep(double span, int maxCount);

    // The width the bar needs to show its numbers and caption in font.
    int preferredWidth(const QFont& font) const;
    // Paints the bar into area with the numbers and the caption in textColor.
    void paint(QPainter& painter, const QRect& area, const QFont& font,
               const QColor& textColor) const;

private:
    int m_colormap = 0;
    double m_rampMin = 0;
    double m_rampMax = 0;
    double m_shownLow = 0;
    double m_shownHigh = 0;
    double m_labelLow = 0;
    double m_labelHigh = 0;
    QString m_caption;
};
