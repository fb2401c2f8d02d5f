#pragma once

#include <QDate>
#include <QFrame>
#include <QString>
#include <QTime>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One entry of the dataset list: name, time and date, and buttons to save
// and delete the dataset. A double click selects it.
class DataSetItem : public QFrame
{
    Q_OBJECT

public:
    DataSetItem(QString name, QTime time, QDate date, int id, bool saved, int iconsize);

    int id() const { return m_id; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QPushButton* saveButton() const { return m_saveButton; }
    QLabel* textLabel() const { return m_textLabel; }

signals:
    void erased(int id);
    void selected(int id);
    void wantsToSave(int id);

public slots:
    void erase();
    void save();

    QSize sizeHint() const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_deleteButton;
    QPushButton* m_saveButton;
    QVBoxLayout* m_buttonLayout;
    QHBoxLayout* m_entryLayout;
    QLabel* m_textLabel;
    const QString m_name;
    const QString m_time;
    const QString m_date;
    int m_id;
};
