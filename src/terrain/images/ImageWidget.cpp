#include "terrain/images/ImageWidget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

#include <cmath>

namespace {

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The largest size of the given proportions within bounds.
QSize fitted(double ratio, const QSize& bounds)
{
    const int w = std::max(1, bounds.width());
    const int h = std::max(1, bounds.height());
    if (w >= ratio * h)
        return QSize(std::max(1, int(std::lround(h * ratio))), h);
    return QSize(w, std::max(1, int(std::lround(w / ratio))));
}

// Room a title bar takes beside the title for its buttons and margins.
constexpr int kTitleBarButtons = 160;

} // namespace

ImageWidget::ImageWidget(bool stretch)
    : m_stretch(stretch), m_layout(new QHBoxLayout(this)), m_label(new QLabel(this))
{
    const QRect available = availableArea();
    m_width = int(0.75 * available.width());
    m_height = int(0.75 * available.height());
    // Centred: a window placed further right would run off the screen.
    QRect frame(0, 0, m_width, m_height);
    frame.moveCenter(available.center());
    setGeometry(frame);
    m_label->setAlignment(Qt::AlignCenter);
    // The pixmap follows the window, not the other way round.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_layout->addWidget(m_label);
}

ImageWidget::~ImageWidget() = default;

void ImageWidget::setImage(const QImage* image)
{
    if (!image || image->isNull())
        return;
    m_image = *image;
    showImage();
}

void ImageWidget::setAspectRatio(double ratio)
{
    m_aspectRatio = std::isfinite(ratio) && ratio > 0 ? ratio : 0;
    if (m_aspectRatio <= 0)
        return;
    const QRect available = availableArea();
    const QSize image =
        fitted(m_aspectRatio, QSize(int(0.75 * available.width()), int(0.75 * available.height())));
    const QMargins margins = m_layout->contentsMargins();
    QSize size = image.grownBy(margins);
    // A narrow field would cut the title ("Preview - <name>"): the window
    // keeps room for it and the window buttons, and centres the picture.
    const int title = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons;
    size.setWidth(std::min(std::max(size.width(), title), available.width()));
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(available.center());
    m_width = image.width();
    m_height = image.height();
    setGeometry(frame);
    showImage();
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_aspectRatio <= 0)
        return;
    const QSize image = fitted(m_aspectRatio, m_label->size());
    if (image.width() == m_width && image.height() == m_height)
        return;
    m_width = image.width();
    m_height = image.height();
    showImage();
}

void ImageWidget::showImage()
{
    if (m_image.isNull())
        return;
    // With proportions given, the image is shown at exactly those.
    const bool ignoreAspect = m_stretch || m_aspectRatio > 0;
    m_label->setPixmap(QPixmap::fromImage(m_image.scaled(
        m_width, m_height, ignoreAspect ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
        Qt::SmoothTransformation)));
}
