#pragma once

#include <QString>
#include <QWidget>

class QSettings;

// The central widget: view controls, 3D view, dataset list and preview.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    MainWidget(QSettings* settings, bool firstInstance);

public slots:
    void openFile(QString path);

private:
    QSettings* m_settings;
};
