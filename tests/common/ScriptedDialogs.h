#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers the program's dialogs from a script set up by the test. Anything the
// program asks or reports that the script did not expect is recorded as a
// failure; the test base fails the test with it.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { Message, Question, SaveFile, OpenFile, Color, Exec };

    struct Call
    {
        Call(Kind kind, const QString& title, const QString& text,
             Severity severity = Severity::Information, int buttons = 0)
            : kind(kind), title(title), text(text), severity(severity), buttons(buttons)
        {
        }
        Kind kind;
        QString title;
        QString text;
        Severity severity;
        int buttons;
    };

    // Expectations are consumed in order. titleContains, when not empty, must
    // be part of the title (or caption) of the dialog that consumes it.
    void expectMessage(Severity severity, const QString& titleContains = {});
    // whileOpen, if given, runs while the question is open, as events that
    // the question's event loop delivers would.
    void answerQuestion(Button answer, const QString& titleContains = {},
                        std::function<void()> whileOpen = {});
    void answerSaveFile(const QString& path);
    void answerOpenFile(const QString& path);
    void answerColor(const QColor& color);
    // The handler may change the dialog (for example a print dialog's printer)
    // and returns the result code.
    void answerExec(std::function<int(QObject*)> handler);

    const QList<Call>& calls() const { return m_calls; }
    QStringList failures() const;
    void reset();

    void message(Severity severity, const QString& title, const QString& text,
                 QObject* parent) override;
    Button question(const QString& title, const QString& text, int buttons, Button defaultButton,
                    QObject* parent) override;
    QString saveFileName(const QString& caption, const QString& proposed, const QString& filter,
                         QObject* parent) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter,
                         QObject* parent) override;
    QColor color(const QColor& initial, const QString& title) override;
    int exec(QObject* dialog) override;

private:
    struct Expectation
    {
        Kind kind = Kind::Message;
        QString titleContains;
        Severity severity = Severity::Information;
        Button answer = NoButton;
        QString path;
        QColor color;
        std::function<int(QObject*)> handler;
        std::function<void()> whileOpen;
    };

    bool take(Kind kind, const QString& title, Expectation& out);

    QList<Expectation> m_script;
    QList<Call> m_calls;
    QStringList m_failures;
};
