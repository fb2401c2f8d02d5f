#include "shell/GUI.h"

#include "common/AppDirectory.h"
#include "shell/MainWidget.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>

GUI::GUI(QApplication* application, QString languageCode, bool firstInstance)
    : m_application(application),
      m_settings(std::make_unique<QSettings>(AppDirectory::settingsFile(), QSettings::IniFormat))
{
    loadLanguage(languageCode);
    m_mainWidget = new MainWidget(m_settings.get(), firstInstance);
    setCentralWidget(m_mainWidget);
    resize(800, 550);
}

GUI::~GUI() = default;

void GUI::openFile(QString path)
{
    m_mainWidget->openFile(path);
}

void GUI::loadLanguage(const QString& code)
{
    m_language = code;
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_translator.load(AppDirectory::filePath("res/languages/language_" + code)))
        QCoreApplication::installTranslator(&m_translator);
    if (m_qtTranslator.load("qt_" + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
    m_settings->setValue("app/language", code);
}
