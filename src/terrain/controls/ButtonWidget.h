#pragma once

#include <QFrame>

#include <vector>

class DataSetController;
class QButtonGroup;
class QPushButton;
class QSignalMapper;
class QVBoxLayout;

// One button per sensor of the shown dataset plus "Show All"; selects the
// sensor that the views show, and shows which one that is.
class ButtonWidget : public QFrame
{
    Q_OBJECT

public:
    // The controller is not owned.
    explicit ButtonWidget(DataSetController* controller);
    ~ButtonWidget() override;

    // Rebuilds the buttons for the dataset with that id; -1 empties the panel.
    void showButtons(int id);

    const std::vector<QPushButton*>& sensorButtons() const { return m_sensorButtons; }
    QPushButton* showAllButton() const { return m_showAllButton; }
    QVBoxLayout* buttonLayout() const { return m_layout; }
    int lastSensor() const { return m_lastSensor; }

signals:
    void sensorChanged();
    void showAll();

public slots:
    // s is "<dataset id> <sensor index>".
    void selectSensor(QString s);
    void showAllButtonClicked();

private:
    // Checks the button of what the dataset shows now.
    void markShown();

    std::vector<QPushButton*> m_sensorButtons;
    int m_lastSensor = -1;
    int m_shownId = -1;
    QSignalMapper* m_mapper;
    QButtonGroup* m_group;
    QVBoxLayout* m_layout;
    QPushButton* m_showAllButton = nullptr;
    DataSetController* m_controller;
};
