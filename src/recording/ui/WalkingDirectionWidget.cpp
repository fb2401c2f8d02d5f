/*
 * Lets the operator pick the start corner and the walking pattern, starting from the choice kept
 * in the settings. Two checkable buttons choose zig-zag or parallel through choosePattern, which
 * checks exactly one of them and redraws the field. The painter changes the corner itself through
 * a pointer to m_corner. getWalkingDirection returns both values and writes them back to the
 * settings.
 */
#include "recording/ui/WalkingDirectionWidget.h"

#include "recording/ui/WalkingDirectionPainterWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

WalkingDirectionWidget::WalkingDirectionWidget(QSettings* settings, QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    // The corner is clamped to 0 to 3, so a stored value out of range still names a corner. The
    // parallel flag defaults to true.
    m_corner = std::clamp(m_settings->value(QStringLiteral("record/corner"), 0).toInt(), 0, 3);
    m_parallel = m_settings->value(QStringLiteral("record/parallel"), 1).toBool();

    auto makeButton = [this](const QString& icon) {
        auto* button = new QPushButton(QString(), this);
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(40, 40));
        button->setCheckable(true);
        return button;
    };
    m_zigZagButton = makeButton(QStringLiteral(":res/images/zigZagArrows.png"));
    m_parallelButton = makeButton(QStringLiteral(":res/images/parallelArrows.png"));
    // Clicks on the painter change m_corner directly, so getWalkingDirection sees the chosen
    // corner without any signal.
    m_painter = new WalkingDirectionPainterWidget(&m_corner, m_parallel, this);
    m_painter->setMinimumSize(50, 100);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_zigZagButton);
    buttons->addWidget(m_parallelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(m_painter, 1);

    connect(m_zigZagButton, &QPushButton::clicked, this, &WalkingDirectionWidget::setZigZag);
    connect(m_parallelButton, &QPushButton::clicked, this, &WalkingDirectionWidget::setParallel);
    // The pattern in use is marked from the start, as the recording window
    // marks its chosen view.
    setStyleSheet(QStringLiteral("QPushButton:checked { border: 3px solid red; }"));
    m_zigZagButton->setToolTip(tr("Zig-zag: every second row is walked back."));
    m_parallelButton->setToolTip(tr("Parallel: every row is walked the same way."));
    choosePattern(m_parallel);
}

std::pair<int, bool> WalkingDirectionWidget::getWalkingDirection()
{
    // Reading the choice also stores it, so the next window opens with it.
    m_settings->setValue(QStringLiteral("record/corner"), m_corner);
    m_settings->setValue(QStringLiteral("record/parallel"), m_parallel);
    return {m_corner, m_parallel};
}

void WalkingDirectionWidget::setParallel()
{
    choosePattern(true);
}

void WalkingDirectionWidget::setZigZag()
{
    choosePattern(false);
}

void WalkingDirectionWidget::choosePattern(bool parallel)
{
    m_parallel = parallel;
    // Both buttons are set every time, because clicking an already checked button unchecks it and
    // the two are not grouped. This checks it again.
    m_parallelButton->setChecked(parallel);
    m_zigZagButton->setChecked(!parallel);
    m_painter->setParallel(parallel);
    m_painter->update();
}
