#pragma once

#include <QDialog>
#include <QImage>

class QHBoxLayout;
class QLabel;

// A dialog that shows an image at three quarters of the screen's available
// size, centred on it, stretched to fill it or with its aspect ratio kept.
// Given the proportions of what the image shows, it takes those instead and
// keeps them when resized.
class ImageWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ImageWidget(bool stretch);
    ~ImageWidget() override;

    void setImage(const QImage* image);
    // Width over height of what the image shows; 0 or less: as constructed.
    void setAspectRatio(double ratio);

    int imageWidth() const { return m_width; }
    int imageHeight() const { return m_height; }
    double aspectRatio() const { return m_aspectRatio; }
    const QLabel* label() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showImage();

    bool m_stretch;
    int m_width = 0;
    int m_height = 0;
    double m_aspectRatio = 0;
    QImage m_image;
    QHBoxLayout* m_layout;
    QLabel* m_label;
};
