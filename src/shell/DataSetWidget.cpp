/*
 * Shows the controller's datasets as a top-aligned column of DataSetItem entries inside a gray
 * frame with rounded corners. update(iconsize) throws all entries away and builds new ones in the
 * controller's index order. It wires each entry's erase, select and save signals straight to the
 * controller, and gives the entry of the selected id a thicker frame.
 */
#include "shell/DataSetWidget.h"

#include "datasets/DataSetController.h"
#include "shell/DataSetItem.h"

#include <QVBoxLayout>

DataSetWidget::DataSetWidget(DataSetController* controller) : m_controller(controller)
{
    setObjectName("DataSetWidget");
    // The selector matches by the object name set just above, so the two must stay in step.
    setStyleSheet("QFrame [objectName=\"DataSetWidget\"]{border-top-left-radius: 10px; "
                  "border-top-right-radius: 10px; border-bottom-right-radius: 10px; "
                  "border-bottom-left-radius: 10px; border: 1px solid gray;}");
    m_layout = new QVBoxLayout(this);
    m_layout->setAlignment(Qt::AlignTop);
}

void DataSetWidget::update(int iconsize)
{
    // The rebuild usually runs inside a signal of one of the old entries (its
    // delete or save button, or its double click), so they go away later.
    for (DataSetItem* entry : m_entries) {
        m_layout->removeWidget(entry);
        entry->hide();
        // Disconnected so that nothing the old entry emits before its deletion reaches the
        // controller again.
        entry->disconnect();
        entry->deleteLater();
    }
    m_entries.clear();

    // With no id set through setSelectedId, selectedId() gives the -1 that m_selection starts
    // with.
    for (int i = 0; i < m_controller->count(); ++i) {
        const DataSet* dataSet = m_controller->dataSetAt(i);
        auto* entry = new DataSetItem(dataSet->name, dataSet->time, dataSet->date, dataSet->id,
                                      dataSet->saved, iconsize);
        connect(entry, &DataSetItem::erased, m_controller, &DataSetController::eraseDataSet);
        connect(entry, &DataSetItem::selected, m_controller, &DataSetController::selectDataSet);
        connect(entry, &DataSetItem::wantsToSave, m_controller,
                qOverload<int>(&DataSetController::saveDataSetToFile));
        if (dataSet->id == selectedId())
            entry->setLineWidth(4);
        m_layout->addWidget(entry);
        m_entries.push_back(entry);
    }
}
