/*
 * Builds the view-control panel: each slider or box is wired to a slot that turns its integer
 * position into a value and emits it as a signal. The scale slider also drives the percent label
 * beside it. resetProperties moves every control to a dataset's stored positions, or to defaults
 * without one, and emits each value itself, so listeners get it even when a slider did not move.
 * The panel owns the slider style it creates, and every slider of this panel uses it.
 */
#include "terrain/controls/NavigationWidget.h"

#include "common/NumberFormat.h"
#include "datasets/DataSet.h"
#include "terrain/controls/SliderProxy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kRoundedFrame =
    "QFrame {border-top-left-radius: 10px; border-top-right-radius: 10px; "
    "border-bottom-right-radius: 10px; border-bottom-left-radius: 10px; "
    "border: 1px solid gray;}";
const char* const kPlainLabel = "QLabel {border: 0px;}";
// The style's thickness is the slider's preferred height; on a short screen
// it may give way down to the height its handle is drawn with.
constexpr int kSliderMinimumHeight = 34;

// Every slider steps by 1 on the arrow keys and by page on Page Up and Page Down; the shared style
// decides its drawn thickness.
QSlider* makeSlider(QStyle* style, int min, int max, int page, int value)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setStyle(style);
    slider->setRange(min, max);
    slider->setSingleStep(1);
    slider->setPageStep(page);
    slider->setValue(value);
    slider->setMinimumHeight(kSliderMinimumHeight);
    return slider;
}

QLabel* makeLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(kPlainLabel);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

NavigationWidget::NavigationWidget(int buttonScale)
    : m_sliderStyle(new SliderProxy(buttonScale)), m_resetButton(new QPushButton(tr("Reset View"))),
      m_boundarySlider(makeSlider(m_sliderStyle, 1, 1000, 100, 1)),
      m_scaleSlider(makeSlider(m_sliderStyle, 1, 400, 25, 1)), m_percentageLabel(new QLabel(" ")),
      m_transluencySlider(makeSlider(m_sliderStyle, 0, 100, 20, 100)), m_occludeBox(new QCheckBox)
{
    // QWidget::setStyle does not take ownership, so parenting the style to the panel makes it go
    // with the panel.
    m_sliderStyle->setParent(this);
    setStyleSheet(kRoundedFrame);
    m_percentageLabel->setStyleSheet(kPlainLabel);
    m_occludeBox->setCheckable(true);
    m_occludeBox->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->addWidget(makeLabel(tr("VIEW")));
    layout->addWidget(m_resetButton, 0, Qt::AlignCenter);
    layout->addSpacing(12);
    layout->addWidget(makeLabel(tr("TERRAIN")));
    layout->addWidget(makeLabel(tr("Min and Max:")));
    layout->addWidget(m_boundarySlider);
    layout->addWidget(makeLabel(tr("Scale:")));
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(m_scaleSlider);
    scaleRow->addWidget(m_percentageLabel);
    layout->addLayout(scaleRow);
    layout->addWidget(makeLabel(tr("GRID")));
    layout->addWidget(makeLabel(tr("Transluency:")));
    layout->addWidget(m_transluencySlider);
    auto* occludeRow = new QHBoxLayout;
    occludeRow->addStretch();
    occludeRow->addWidget(makeLabel(tr("Occlude:")));
    occludeRow->addWidget(m_occludeBox);
    occludeRow->addStretch();
    layout->addLayout(occludeRow);
    layout->addStretch();

    connect(m_resetButton, &QPushButton::clicked, this, &NavigationWidget::resetView);
    // valueChanged also fires when resetProperties moves the slider, so those moves reach the
    // listeners through these slots as well.
    connect(m_scaleSlider, &QSlider::valueChanged, this, &NavigationWidget::scale);
    connect(m_boundarySlider, &QSlider::valueChanged, this, &NavigationWidget::resetBoundaries);
    connect(m_transluencySlider, &QSlider::valueChanged, this,
            &NavigationWidget::changeTransluency);
    connect(m_occludeBox, &QCheckBox::stateChanged, this, &NavigationWidget::occlude);
}

NavigationWidget::~NavigationWidget() = default;

float NavigationWidget::scaleOf(int pos)
{
    // Positions run from 1 to 400, giving factors 0.01 to 4.0; for example, 250 gives 2.5. The
    // floor keeps the factor at 0.01 or above.
    return std::max(pos / 100.0f, 0.01f);
}

void NavigationWidget::resetView()
{
    emit resetViewSignal();
}

void NavigationWidget::scale(int pos)
{
    // The slider's position is the height scale in percent.
    setScaleLabel(pos);
    emit setScaling(scaleOf(pos));
}

void NavigationWidget::resetBoundaries(int pos)
{
    // Positions 1 to 1000 map to 0.001 to 1.0; for example, 250 gives 0.25.
    emit setBoundaries(pos / 1000.0f);
}

void NavigationWidget::changeTransluency(int pos)
{
    // Positions 0 to 100 map to 0.0 to 1.0, and the start position 100 gives fully opaque 1.0.
    emit setTransluency(pos / 100.0f);
}

void NavigationWidget::occlude(int state)
{
    // Passes the Qt::CheckState value on unchanged, as 0 for unchecked and 2 for checked.
    emit setOcclude(state);
}

void NavigationWidget::setScaleLabel(int percent)
{
    // Appends the current locale's percent sign to the formatted number.
    m_percentageLabel->setText(NumberFormat::whole(percent) + QLocale().percent());
}

void NavigationWidget::resetProperties(DataSet* d)
{
    // With no dataset, the controls go back to their start positions and the label to a blank, and
    // every default is emitted explicitly.
    if (!d) {
        m_scaleSlider->setValue(1);
        emit setScaling(0.01f);
        m_boundarySlider->setValue(0);
        emit setBoundaries(0);
        m_transluencySlider->setValue(100);
        emit setTransluency(1.0f);
        m_occludeBox->setChecked(true);
        emit setOcclude(Qt::Checked);
        m_percentageLabel->setText(" ");
        return;
    }
    // setValue emits valueChanged only when the position changes, so each explicit emit below
    // makes sure the value is sent even when the slider was already there.
    m_scaleSlider->setValue(d->scalePos);
    emit setScaling(scaleOf(d->scalePos));
    m_boundarySlider->setValue(d->boundaryPos);
    emit setBoundaries(d->boundaryPos / 1000.0f);
    m_transluencySlider->setValue(d->transluencyPos);
    emit setTransluency(d->transluencyPos / 100.0f);
    m_occludeBox->setChecked(d->occlude);
    emit setOcclude(d->occlude ? Qt::Checked : Qt::Unchecked);
    // Reads the slider back instead of using d->scalePos, because the slider clamps a stored
    // position outside 1 to 400.
    setScaleLabel(m_scaleSlider->value());
}
