/*
 * Holds the process-wide Dialogs implementation. instance() returns the installed one, or else a
 * logging fallback that shows nothing and declines every question. install() only swaps the
 * pointer and never takes ownership.
 */
#include "common/Dialogs.h"

#include <QDebug>

namespace {

// Used when no front end is installed (command-line tools): nothing is shown,
// every question is declined.
class LogOnlyDialogs : public Dialogs
{
public:
    void message(Severity, const QString& title, const QString& text, QObject*) override
    {
        qWarning().noquote() << title << ":" << text;
    }
    Button question(const QString& title, const QString& text, int buttons, Button,
                    QObject*) override
    {
        qDebug().noquote() << "Question declined:" << title << text;
        // Declines with Cancel when the caller offered it, else with No: Yes|No gives No, and
        // Yes|No|Cancel gives Cancel.
        return (buttons & Cancel) ? Cancel : No;
    }
    QString saveFileName(const QString&, const QString&, const QString&, QObject*) override
    {
        return {};
    }
    QString openFileName(const QString&, const QString&, const QString&, QObject*) override
    {
        return {};
    }
    QColor color(const QColor&, const QString&) override { return {}; }
    int exec(QObject*) override { return 0; }
};

Dialogs*& installed()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

Dialogs::~Dialogs() = default;

Dialogs& Dialogs::instance()
{
    static LogOnlyDialogs fallback;
    // Checked on every call, so a later install(nullptr) sends callers back to the fallback.
    return installed() ? *installed() : fallback;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed() = dialogs;
}
