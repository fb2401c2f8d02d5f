#pragma once

#include "terrain/images/ImageWidget.h"

#include <QLabel>
#include <QPointer>

class QImage;

// A label that shows an image scaled to its own size; a double-click opens an
// enlarged, stretched view of the same image. The label keeps only a pointer
// to the image: the caller keeps it alive and calls setImage again after
// changing it. The enlarged view can carry a title and keep the proportions
// of what the image shows.
class ImageLabel : public QLabel
{
    Q_OBJECT

public:
    ImageLabel();
    ~ImageLabel() override;

    void setImage(const QImage* image);
    // Title and proportions (width over height) of the enlarged view; a ratio
    // of 0 stretches the image over the whole view.
    void setEnlargedView(const QString& title, double aspectRatio);

    const QImage* image() const { return m_image; }
    ImageWidget* enlargedView() const { return m_enlargedView; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QImage* m_image = nullptr;
    QString m_enlargedTitle;
    double m_aspectRatio = 0;
    QPointer<ImageWidget> m_enlargedView;
};
