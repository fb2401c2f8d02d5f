#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

// A printed page of the 3D view: the title, lines about the dataset (date,
// field size), the picture of the view scaled to fit, and the colour scale
// with its values below it, dark on white paper.
class PrintPage
{
public:
    QString title;
    QStringList details;
    QImage view;
    int colormap = 0;
    // The values at the two ends of the colour scale; equal ends draw no scale.
    double low = 0;
    double high = 0;
    // What the values of the colour scale are, written under it.
    QString caption;
    // Right to left the page starts at the right, and so does the scale.
    Qt::LayoutDirection direction = Qt::LeftToRight;

    void paint(QPainter& painter, const QRect& page) const;
};
