#pragma once

#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class DataSet;

// The picture of the simplified 2D view: every cell whose mean over the
// sensors lies beyond the interquartile fences of all values becomes a soft
// round spot whose strength grows with its distance from the fence; the rest
// is an even background. Also lays out the axis labels, the grid and the
// start marker drawn over it.
class AnomalyMap
{
public:
    static constexpr int kMargin = 50;

    struct Text
    {
        QPoint position; // baseline start
        QString text;
    };
    struct Overlay
    {
        std::vector<Text> columnLabels;
        std::vector<Text> rowLabels;
        std::vector<QLine> gridLines;
        QRect startMarker; // the circle's bounding square
    };

    // Computes the outlier strengths; buildView makes the pictures. The
    // dataset's field size and walking direction are read again by buildView
    // and overlay, so it must outlive the map.
    AnomalyMap(const DataSet* dataSet, int colormap);

    // The values at ascending positions n/4, n/2 and n/2 + n/4 (integer
    // division); the list is reordered.
    static std::array<float, 3> quartiles(std::vector<float>& values);

    // Builds the display-sized pictures for a window of the given size.
    void buildView(const QSize& window);
    // The pixel of the spot picture that stands for cell (x, y).
    QPoint mapCell(int x, int y) const;
    // Adds a spot of strength v (1 to 255) centred on pixel (x, y) of the view.
    void addBlob(int x, int y, int v);
    using TextWidth = std::function<int(const QString&)>;
    // Labels, grid and marker for the given text metrics. Where neighbouring
    // labels would collide only every k-th is kept, the first and the last
    // always.
    Overlay overlay(int fontHeight, const TextWidth& textWidth) const;

    const QImage& outlierImage() const { return m_outlierImage; }
    const QImage& spotImage() const { return m_spotImage; }
    const QImage& viewImage() const { return m_viewImage; }
    int maxDeviation() const { return m_maxDeviation; }
    float lowerFence() const { return m_lowerFence; }
    float upperFence() const { return m_upperFence; }

private:
    int columns() const;
    int wholeMetres() const;

    const DataSet* m_dataSet;
    int m_colormap;
    QImage m_outlierImage;
    QImage m_spotImage;
    QImage m_viewImage;
    int m_maxDeviation = 0;
    float m_lowerFence = 0;
    float m_upperFence = 0;
};
