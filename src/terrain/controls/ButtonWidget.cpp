/*
 * Shows one checkable button per sensor of a dataset, plus Show All, all in one exclusive group; a
 * dataset with one sensor gets no buttons. showButtons rebuilds them for a dataset id. A sensor
 * click reaches selectSensor through the signal mapper as an "id index" string; selectSensor sets
 * the dataset's current sensor and emits sensorChanged. markShown then presses in the button for
 * that current sensor, or Show All when none is in range.
 */
#include "terrain/controls/ButtonWidget.h"

#include "common/NumberFormat.h"
#include "datasets/DataSetController.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QSignalMapper>
#include <QVBoxLayout>

ButtonWidget::ButtonWidget(DataSetController* controller)
    : m_mapper(new QSignalMapper(this)), m_group(new QButtonGroup(this)),
      m_layout(new QVBoxLayout(this)), m_controller(controller)
{
    setStyleSheet("QFrame {border-top-left-radius: 10px; border-top-right-radius: 10px; "
                  "border-bottom-right-radius: 10px; border-bottom-left-radius: 10px; "
                  "border: 1px solid gray;}");
    m_layout->setSpacing(20);
    m_layout->setAlignment(Qt::AlignCenter);
    connect(m_mapper, &QSignalMapper::mappedString, this, &ButtonWidget::selectSensor);
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::showButtons(int id)
{
    if (m_showAllButton) {
        m_group->removeButton(m_showAllButton);
        m_layout->removeWidget(m_showAllButton);
        m_showAllButton->hide();
        // deleteLater rather than delete, as the click that led here may still be running.
        m_showAllButton->deleteLater();
        m_showAllButton = nullptr;
    }
    for (QPushButton* button : m_sensorButtons) {
        m_group->removeButton(button);
        m_layout->removeWidget(button);
        m_mapper->removeMappings(button);
        // This may run inside the button's own click.
        button->hide();
        button->deleteLater();
    }
    m_sensorButtons.clear();
    // A sensor index means nothing for another dataset's buttons.
    m_lastSensor = -1;
    m_shownId = id;

    // A negative id or no controller leaves the panel empty.
    if (id < 0 || !m_controller)
        return;
    const DataSet* d = m_controller->dataSetById(id);
    if (!d || d->nSensors <= 1)
        return;

    // Checkable buttons in one exclusive group: the pressed-in one is what
    // the views show.
    m_showAllButton = new QPushButton(tr("Show All"), this);
    m_showAllButton->setCheckable(true);
    m_group->addButton(m_showAllButton);
    connect(m_showAllButton, &QPushButton::clicked, this, &ButtonWidget::showAllButtonClicked);
    m_layout->addWidget(m_showAllButton);
    for (int i = 0; i < d->nSensors; ++i) {
        auto* button = new QPushButton(tr("Sensor %1").arg(NumberFormat::whole(i + 1)), this);
        button->setCheckable(true);
        m_group->addButton(button);
        m_layout->addWidget(button);
        m_sensorButtons.push_back(button);
        // Carries both dataset id and sensor index, e.g. "3 1" for the second sensor of dataset 3,
        // so selectSensor needs no other state to find the dataset.
        m_mapper->setMapping(button, QString("%1 %2").arg(id).arg(i));
        connect(button, &QPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
    }
    markShown();
}

void ButtonWidget::markShown()
{
    const DataSet* d = m_controller ? m_controller->dataSetById(m_shownId) : nullptr;
    if (!d || !m_showAllButton)
        return;
    if (d->currentSensor >= 0 && d->currentSensor < int(m_sensorButtons.size()))
        m_sensorButtons[size_t(d->currentSensor)]->setChecked(true);
    else
        m_showAllButton->setChecked(true);
}

void ButtonWidget::selectSensor(QString s)
{
    const QStringList parts = s.split(' ');
    if (parts.size() != 2)
        return;
    bool idOk = false;
    bool indexOk = false;
    const int id = parts[0].toInt(&idOk);
    const int index = parts[1].toInt(&indexOk);
    // Clicking the sensor already chosen does nothing; m_lastSensor is reset when buttons are
    // rebuilt or Show All is clicked.
    if (!idOk || !indexOk || index == m_lastSensor)
        return;
    m_lastSensor = index;
    // A negative index is never stored as the current sensor.
    if (DataSet* d = m_controller ? m_controller->dataSetById(id) : nullptr; d && index >= 0)
        d->currentSensor = index;
    emit sensorChanged();
    markShown();
}

void ButtonWidget::showAllButtonClicked()
{
    // After showing all sensors, any single sensor is a change again.
    m_lastSensor = -1;
    emit showAll();
    markShown();
}
