#pragma once

#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

class QApplication;
class QSettings;
class MainWidget;

// The program's main window: menus, tool bars, language, help, loading, the
// GPS search and the questions before quitting. Work on datasets and the 3D
// view is handed to the central widget.
class GUI : public QMainWindow
{
    Q_OBJECT

public:
    GUI(QApplication* application, QString languageCode, bool firstInstance);
    ~GUI() override;

    void openFile(QString path);
    QSettings* settings() const { return m_settings.get(); }
    MainWidget* mainWidget() const { return m_mainWidget; }
    QString language() const { return m_language; }

private:
    void loadLanguage(const QString& code);

    QApplication* m_application;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QString m_language;
    MainWidget* m_mainWidget = nullptr;
    std::unique_ptr<QSettings> m_settings;
};
