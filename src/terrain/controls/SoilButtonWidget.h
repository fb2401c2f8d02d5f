#pragma once

#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QSignalMapper;
class QVBoxLayout;

// The floating panel of soil types of the depth-scale window: a button and a
// picture per soil. Pressing a button marks it as chosen (flat) and passes on
// its depth factor.
class SoilButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SoilButtonWidget(QWidget* parent);
    ~SoilButtonWidget() override;

    const std::vector<QPushButton*>& buttons() const { return m_buttons; }
    const std::vector<QLabel*>& pictures() const { return m_pictures; }
    const std::vector<double>& factors() const { return m_factors; }

    // Scales the pictures and the buttons' text down until the row of soils
    // is no wider than the given width; never above their natural size.
    void fitToWidth(int width);

signals:
    void changeSoil(double offset);

public slots:
    void soilButtonPushed(int index);

private:
    QVBoxLayout* m_layout;
    QGridLayout* m_grid;
    std::vector<QPushButton*> m_buttons;
    std::vector<QLabel*> m_pictures;
    std::vector<double> m_factors;
    QLabel* m_title;
    QSignalMapper* m_mapper;
    int m_fittedWidth = -1;
};
