#include "shell/MainWidget.h"

#include <QDebug>

MainWidget::MainWidget(QSettings* settings, bool firstInstance) : m_settings(settings)
{
    Q_UNUSED(firstInstance);
}

void MainWidget::openFile(QString path)
{
    qDebug() << "Open file:" << path;
}
