#pragma once

#include <QDialog>

class QHBoxLayout;
class QImage;
class QLabel;

// A dialog that shows an image at three quarters of the screen's available
// size, stretched to fill it or with its aspect ratio kept.
class ImageWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ImageWidget(bool stretch);
    ~ImageWidget() override;

    void setImage(const QImage* image);

    int imageWidth() const { return m_width; }
    int imageHeight() const { return m_height; }
    const QLabel* label() const { return m_label; }

private:
    bool m_stretch;
    int m_width = 0;
    int m_height = 0;
    QHBoxLayout* m_layout;
    QLabel* m_label;
};
