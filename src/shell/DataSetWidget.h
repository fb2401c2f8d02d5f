#pragma once

#include <QFrame>

#include <vector>

class DataSetController;
class DataSetItem;
class QVBoxLayout;

// The list of open datasets, one entry each, rebuilt by the central widget
// whenever datasets are added, erased or selected. The user's requests go
// straight to the controller.
class DataSetWidget : public QFrame
{
    Q_OBJECT

public:
    explicit DataSetWidget(DataSetController* controller);

    int selectedId() const { return m_selection.front(); }
    void setSelectedId(int id) { m_selection.front() = id; }
    const std::vector<DataSetItem*>& entries() const { return m_entries; }

    using QFrame::update;

public slots:
    void update(int iconsize);

private:
    QVBoxLayout* m_layout;
    std::vector<DataSetItem*> m_entries;
    std::vector<int> m_selection{-1};
    DataSetController* m_controller;
};
