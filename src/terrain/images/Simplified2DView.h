#pragma once

#include "terrain/mesh/AnomalyMap.h"

#include <QWidget>

class DataSet;

// A window that shows one dataset as a flat map on which only the anomalies
// stand out, with axis labels in metres, a grid and the start corner.
class Simplified2DView : public QWidget
{
    Q_OBJECT

public:
    // The dataset is not owned and must outlive the window.
    Simplified2DView(DataSet* dataSet, int colormap);
    ~Simplified2DView() override;

    const AnomalyMap& map() const { return m_map; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DataSet* m_dataSet;
    AnomalyMap m_map;
};
