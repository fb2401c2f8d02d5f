#include "terrain/images/ImageWidget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

ImageWidget::ImageWidget(bool stretch)
    : m_stretch(stretch), m_layout(new QHBoxLayout(this)), m_label(new QLabel(this))
{
    const QRect available = QGuiApplication::primaryScreen()
                                ? QGuiApplication::primaryScreen()->availableGeometry()
                                : QRect(0, 0, 800, 600);
    m_width = int(0.75 * available.width());
    m_height = int(0.75 * available.height());
    setGeometry(int(0.375 * m_width), int(0.375 * m_height), m_width, m_height);
    m_layout->addWidget(m_label);
}

ImageWidget::~ImageWidget() = default;

void ImageWidget::setImage(const QImage* image)
{
    if (!image || image->isNull())
        return;
    m_label->setPixmap(QPixmap::fromImage(
        image->scaled(m_width, m_height, m_stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                      Qt::SmoothTransformation)));
}
