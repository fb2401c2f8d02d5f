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
// is an even background. Also lays out the axis labels in metres, the grid
// and the start marker drawn over it, and tells what lies under a point of
// the picture.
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
    using TextWidth = std::function<int(const QString&)>;
    struct TextMetrics
    {
        int height;
        int ascent;
        TextWidth width;
    };

    // Computes the outlier strengths; buildView makes the pictures. The
    // dataset's field size and walking direction are read again by buildView
    // and overlay, so it must outlive the map.
    AnomalyMap(const DataSet* dataSet, int colormap);

    // The values at ascending positions n/4, n/2 and n/2 + n/4 (integer
    // division); the list is reordered.
    static std::array<float, 3> quartiles(std::vector<float>& values);

    // The size of the largest picture with the field's proportions that fits
    // into box.
    QSize pictureSize(const QSize& box) const;
    // Builds the display-sized pictures at pictureSize(box).
    void buildView(const QSize& box);
    // The pixel of the spot picture that stands for cell (x, y).
    QPoint mapCell(int x, int y) const;
    // Adds a spot of strength v (1 to 255) centred on pixel (x, y) of the view.
    void addBlob(int x, int y, int v);
    // Labels, grid and marker for the given text metrics, with the picture's
    // top-left corner at (kMargin, kMargin). Where neighbouring labels would
    // collide only every k-th is kept, the first and the last always; the
    // start marker keeps clear of the labels.
    Overlay overlay(const TextMetrics& metrics) const;
    // The cell under pixel (x, y) of the view picture and the point's place
    // in metres from the start corner, counted as the labels count; false
    // outside the picture.
    bool locate(const QPoint& pixel, int& column, int& row, double& across, double& along) const;

    const QImage& outlierImage() const { return m_outlierImage; }
    const QImage& spotImage() const { return m_spotImage; }
    const QImage& viewImage() const { return m_viewImage; }
    int maxDeviation() const { return m_maxDeviation; }
    int outlierCount() const { return m_outlierCount; }
    float lowerFence() const { return m_lowerFence; }
    float upperFence() const { return m_upperFence; }

private:
    int columns() const;
    int wholeMetres() const;
    // Columns and rows of the picture at one pixel per row.
    QSize proportionalSize() const;

    // The cells of outlierImage that are not black, column by column: a
    // picture is built from them without going through every cell.
    struct Spot
    {
        int x;
        int y;
        int strength;
    };

    const DataSet* m_dataSet;
    int m_colormap;
    std::vector<Spot> m_spots;
    QImage m_outlierImage;
    QImage m_spotImage;
    QImage m_viewImage;
    int m_maxDeviation = 0;
    int m_outlierCount = 0;
    float m_lowerFence = 0;
    float m_upperFence = 0;
};
