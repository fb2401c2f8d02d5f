/*
 * Shows a caller-owned image scaled to the label, and creates the enlarged view only when the
 * label is first double-clicked. The title and aspect ratio are stored so that a view created
 * later still gets them.
 */
#include "terrain/images/ImageLabel.h"

#include "terrain/images/ImageWidget.h"

#include <QImage>

ImageLabel::ImageLabel() = default;

ImageLabel::~ImageLabel()
{
    // The enlarged view is a top-level window that may be in the middle of
    // its own event handling.
    if (m_enlargedView)
        m_enlargedView->deleteLater();
}

void ImageLabel::setImage(const QImage* image)
{
    if (!image)
        return;
    m_image = image;
    // A label that has not been laid out yet has no size, so the pixmap is only made once it has
    // width and height.
    if (!image->isNull() && width() > 0 && height() > 0)
        setPixmap(QPixmap::fromImage(
            image->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // An enlarged view that is already open gets the new image too.
    if (m_enlargedView)
        m_enlargedView->setImage(image);
}

void ImageLabel::setEnlargedView(const QString& title, double aspectRatio)
{
    m_enlargedTitle = title;
    m_aspectRatio = aspectRatio;
    if (m_enlargedView) {
        m_enlargedView->setWindowTitle(title);
        m_enlargedView->setAspectRatio(aspectRatio);
    }
}

void ImageLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    // Double-clicks before any image has been set do nothing.
    if (!m_image)
        return;
    // The view is built once and reused. QPointer becomes null if the view is deleted, so in that
    // case the next double-click builds a new one.
    if (!m_enlargedView) {
        // true makes the view stretch the image rather than keep its proportions.
        m_enlargedView = new ImageWidget(true);
        m_enlargedView->setWindowTitle(m_enlargedTitle);
        m_enlargedView->setAspectRatio(m_aspectRatio);
        m_enlargedView->setImage(m_image);
    }
    m_enlargedView->setModal(true);
    m_enlargedView->show();
}
