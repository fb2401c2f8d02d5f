#pragma once

#include "terrain/images/ImageWidget.h"

#include <QLabel>
#include <QPointer>

class QImage;

// A label that shows an image scaled to its own size; a double-click opens an
// enlarged, stretched view of the same image. The label keeps only a pointer
// to the image: the caller keeps it alive and calls setImage again after
// changing it.
class ImageLabel : public QLabel
{
    Q_OBJECT

public:
    ImageLabel();
    ~ImageLabel() override;

    void setImage(const QImage* image);

    const QImage* image() const { return m_image; }
    ImageWidget* enlargedView() const { return m_enlargedView; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QImage* m_image = nullptr;
    QPointer<ImageWidget> m_enlargedView;
};
