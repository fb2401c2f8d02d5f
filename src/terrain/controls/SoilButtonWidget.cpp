#include "terrain/controls/SoilButtonWidget.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Soil
{
    const char* name;
    const char* picture;
    double factor;
};

const Soil kSoils[] = {
    {"Alfisol", "Alfisol", 0.8},    {"Andisol", "Andisol", 1.1},
    {"Aridisol", "Aridisol", 0.89}, {"Concrete", "Concrete", 0.75},
    {"Entisol", "Entisol", 1.21},   {"Gelisol", "Gelisol", 1.07},
    {"Histosol", "Histosol", 0.75}, {"Inceptisol", "Inzeptisol", 1.21},
    {"Mollisol", "Mollisol", 1.25}, {"Oxisol", "Oxisol", 1.15},
    {"Pelosol", "Pelosol", 0.35},   {"Spodosol", "Spodosol", 0.93},
    {"Ultisol", "Ultisol", 0.25},   {"Vertisol", "Vertisol", 0.191666667},
};

constexpr int kConcrete = 3;
// Below this the names no longer read.
constexpr int kSmallestPointSize = 6;

QPixmap soilPicture(const Soil& soil)
{
    return QPixmap(QString(":/res/images/China/%1.jpg").arg(soil.picture));
}

} // namespace

SoilButtonWidget::SoilButtonWidget(QWidget* parent)
    // A tool window stays above the window it belongs to; a plain one
    // could open behind it.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_layout(new QVBoxLayout(this)),
      m_grid(new QGridLayout), m_title(new QLabel(tr("Soil Type: "))),
      m_mapper(new QSignalMapper(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    m_title->setAttribute(Qt::WA_TranslucentBackground);
    m_layout->addWidget(m_title);
    m_layout->addLayout(m_grid);

    int index = 0;
    for (const Soil& soil : kSoils) {
        // Only the one soil that is not a scientific name is translated.
        const QString name = index == kConcrete ? tr("Concrete") : QString(soil.name);
        auto* button = new QPushButton(name);
        button->setAttribute(Qt::WA_TranslucentBackground);
        auto* picture = new QLabel;
        picture->setPixmap(soilPicture(soil));
        picture->setAttribute(Qt::WA_TranslucentBackground);
        m_grid->addWidget(button, 0, index);
        m_grid->addWidget(picture, 1, index, Qt::AlignHCenter);
        m_mapper->setMapping(button, index);
        connect(button, &QPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
        m_buttons.push_back(button);
        m_pictures.push_back(picture);
        m_factors.push_back(soil.factor);
        ++index;
    }
    // No soil looks chosen before the user picks one: the ruler starts with
    // the factor 1, which is none of them.
    connect(m_mapper, &QSignalMapper::mappedInt, this, &SoilButtonWidget::soilButtonPushed);
}

SoilButtonWidget::~SoilButtonWidget() = default;

void SoilButtonWidget::fitToWidth(int width)
{
    if (width == m_fittedWidth || width <= 0)
        return;
    m_fittedWidth = width;
    const int columns = int(m_buttons.size());
    const QMargins margins = m_layout->contentsMargins();
    const int spacing = std::max(m_grid->horizontalSpacing(), 0);
    const int column =
        std::max(1, (width - margins.left() - margins.right() - (columns - 1) * spacing) / columns);

    // The style's own minimum button width would not let the row shrink:
    // the names decide, with a little room around them.
    QFont font = this->font();
    auto widestName = [this](const QFont& f) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QPushButton* button : m_buttons)
            widest = std::max(widest, metrics.horizontalAdvance(button->text()) +
                                          2 * metrics.averageCharWidth());
        return widest;
    };
    while (widestName(font) > column && font.pointSize() > kSmallestPointSize)
        font.setPointSize(font.pointSize() - 1);
    for (QPushButton* button : m_buttons) {
        button->setFont(font);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        if (button->sizeHint().width() > column)
            button->setMaximumWidth(column);
    }

    for (int i = 0; i < columns; ++i) {
        const QPixmap picture = soilPicture(kSoils[i]);
        m_pictures[size_t(i)]->setPixmap(
            picture.width() <= column ? picture
                                      : picture.scaledToWidth(column, Qt::SmoothTransformation));
    }
    // Not adjustSize(): for a window it takes a stale hint and caps it at
    // two thirds of the screen, which can be wider than the row now is.
    m_layout->activate();
    resize(sizeHint());
}

void SoilButtonWidget::soilButtonPushed(int index)
{
    if (index < 0 || index >= int(m_buttons.size()))
        return;
    for (QPushButton* button : m_buttons)
        button->setFlat(false);
    m_buttons[size_t(index)]->setFlat(true);
    emit changeSoil(m_factors[size_t(index)]);
}
