#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>
#include <QWebEnginePage>

#include <csignal>
#include <memory>
#include <unistd.h>
#include <utility>

// Web engine helpers that outlive the test (after an abort, say) are ended
// by process id; only this process's own descendants are touched.
inline void endLeftoverWebEngineProcesses()
{
    const auto parentOf = [](const QString& pid) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray text = stat.readAll();
        return QString(text.mid(text.lastIndexOf(')') + 2).split(' ').value(1));
    };
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/" + pid + "/comm");
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("QtWebEngineProc"))
            continue;
        QString ancestor = parentOf(pid);
        for (int depth = 0; depth < 8 && !ancestor.isEmpty() && ancestor != self; ++depth)
            ancestor = parentOf(ancestor);
        if (ancestor == self)
            kill(pid.toInt(), SIGKILL);
    }
}

// The text a web page shows now; empty when it does not answer in time.
inline QString webPageText(QWebEnginePage* page)
{
    // Shared, so that an answer after the wait writes into live memory.
    auto text = std::make_shared<std::pair<bool, QString>>();
    page->runJavaScript("document.body ? document.body.innerText : ''",
                        [text](const QVariant& value) {
                            *text = {true, value.toString()};
                        });
    return QTest::qWaitFor([&] { return text->first; }, 5000) ? text->second : QString();
}

// The main function of a test class whose windows hold web views: the web
// engine shares its GL contexts with the widgets, and its helper processes
// are ended with the test.
#define B3D_WEBENGINE_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        int result = 0;                                                                            \
        {                                                                                          \
            QApplication app(argc, argv);                                                          \
            TestClass test;                                                                        \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        endLeftoverWebEngineProcesses();                                                           \
        return result;                                                                             \
    }
