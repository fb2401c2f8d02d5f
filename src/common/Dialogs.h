#pragma once

#include <QColor>
#include <QString>

class QObject;

// The one seam through which the program asks the user something or tells
// him about a failure. The program installs a widget-based implementation;
// tests install one that answers from a script, so no test waits on a dialog.
class Dialogs
{
public:
    enum class Severity { Information, Warning, Critical };
    enum Button { NoButton = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };

    virtual ~Dialogs();

    // A message box with one OK button.
    virtual void message(Severity severity, const QString& title, const QString& text,
                         QObject* parent = nullptr) = 0;
    // A question box; buttons is an or-ed set of Button. Returns the button chosen.
    virtual Button question(const QString& title, const QString& text, int buttons,
                            Button defaultButton = NoButton, QObject* parent = nullptr) = 0;
    // File dialogs; an empty result means cancelled.
    virtual QString saveFileName(const QString& caption, const QString& proposed,
                                 const QString& filter, QObject* parent = nullptr) = 0;
    virtual QString openFileName(const QString& caption, const QString& dir,
                                 const QString& filter, QObject* parent = nullptr) = 0;
    // The colour dialog; an invalid colour means cancelled.
    virtual QColor color(const QColor& initial, const QString& title) = 0;
    // Runs a modal dialog object of the program's own (a QDialog) and returns
    // its result code.
    virtual int exec(QObject* dialog) = 0;

    static Dialogs& instance();
    // Installs an implementation (not owned); null restores the fallback,
    // which answers Cancel/No to everything and logs what was asked.
    static void install(Dialogs* dialogs);
};
