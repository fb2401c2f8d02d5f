/*
 * Keeps the test's expected dialogs in a queue consumed from the front. Each Dialogs call first
 * logs a Call, then matches the head of m_script by kind and title. On a match it returns that
 * expectation's answer; otherwise it records a failure and returns a refusal. failures() adds
 * every expectation still queued, so dialogs that were not expected and expected dialogs that
 * never appeared both fail the test.
 */
#include "ScriptedDialogs.h"

#include <QObject>

namespace {

const char* kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return "message";
    case ScriptedDialogs::Kind::Question:
        return "question";
    case ScriptedDialogs::Kind::SaveFile:
        return "save dialog";
    case ScriptedDialogs::Kind::OpenFile:
        return "open dialog";
    case ScriptedDialogs::Kind::Color:
        return "colour dialog";
    case ScriptedDialogs::Kind::Exec:
        return "modal dialog";
    }
    // This is reached only for a value outside the listed enumerators.
    return "?";
}

} // namespace

void ScriptedDialogs::expectMessage(Severity severity, const QString& titleContains)
{
    Expectation e;
    e.kind = Kind::Message;
    e.titleContains = titleContains;
    e.severity = severity;
    m_script.append(e);
}

void ScriptedDialogs::answerQuestion(Button answer, const QString& titleContains,
                                     std::function<void()> whileOpen)
{
    Expectation e;
    e.kind = Kind::Question;
    e.titleContains = titleContains;
    e.answer = answer;
    e.whileOpen = std::move(whileOpen);
    m_script.append(e);
}

void ScriptedDialogs::answerSaveFile(const QString& path)
{
    Expectation e;
    e.kind = Kind::SaveFile;
    e.path = path;
    m_script.append(e);
}

void ScriptedDialogs::answerOpenFile(const QString& path)
{
    Expectation e;
    e.kind = Kind::OpenFile;
    e.path = path;
    m_script.append(e);
}

void ScriptedDialogs::answerColor(const QColor& color)
{
    Expectation e;
    e.kind = Kind::Color;
    e.color = color;
    m_script.append(e);
}

void ScriptedDialogs::answerExec(std::function<int(QObject*)> handler)
{
    Expectation e;
    e.kind = Kind::Exec;
    e.handler = std::move(handler);
    m_script.append(e);
}

QStringList ScriptedDialogs::failures() const
{
    QStringList result = m_failures;
    for (const Expectation& e : m_script)
        result
            << QString("expected %1 \"%2\" was never shown").arg(kindName(e.kind), e.titleContains);
    return result;
}

void ScriptedDialogs::reset()
{
    m_script.clear();
    m_calls.clear();
    m_failures.clear();
}

bool ScriptedDialogs::take(Kind kind, const QString& title, Expectation& out)
{
    // Only the head is compared, so an expected dialog queued behind a different one stays
    // unmatched. An empty titleContains is part of every title and matches any dialog.
    if (m_script.isEmpty() || m_script.first().kind != kind ||
        !title.contains(m_script.first().titleContains)) {
        // A mismatch leaves the script as it was, so the head can still match a later call.
        m_failures << QString("unexpected %1 \"%2\"").arg(kindName(kind), title);
        return false;
    }
    out = m_script.takeFirst();
    return true;
}

void ScriptedDialogs::message(Severity severity, const QString& title, const QString& text,
                              QObject*)
{
    m_calls.append({Kind::Message, title, text, severity, Ok});
    Expectation e;
    // Messages are matched here instead of in take() because severity must agree too, and a
    // mismatch does not always count as a failure.
    if (!m_script.isEmpty() && m_script.first().kind == Kind::Message &&
        m_script.first().severity == severity && title.contains(m_script.first().titleContains)) {
        m_script.removeFirst();
        return;
    }
    // Information needs no script; warnings and errors must be expected.
    if (severity != Severity::Information)
        m_failures << QString("unexpected message \"%1\": %2").arg(title, text);
}

Dialogs::Button ScriptedDialogs::question(const QString& title, const QString& text, int buttons,
                                          Button, QObject*)
{
    m_calls.append({Kind::Question, title, text, Severity::Information, buttons});
    Expectation e;
    if (!take(Kind::Question, title, e))
        return (buttons & Cancel) ? Cancel : No;
    // whileOpen runs before the answer is returned, so its effects land while the caller is still
    // inside question().
    if (e.whileOpen)
        e.whileOpen();
    return e.answer;
}

QString ScriptedDialogs::saveFileName(const QString& caption, const QString& proposed,
                                      const QString& filter, QObject*)
{
    // The proposed name and filter are stored as one text, joined by "|".
    m_calls.append({Kind::SaveFile, caption, proposed + "|" + filter});
    Expectation e;
    // An empty path stands for a cancelled dialog.
    return take(Kind::SaveFile, caption, e) ? e.path : QString();
}

QString ScriptedDialogs::openFileName(const QString& caption, const QString& dir,
                                      const QString& filter, QObject*)
{
    m_calls.append({Kind::OpenFile, caption, dir + "|" + filter});
    Expectation e;
    return take(Kind::OpenFile, caption, e) ? e.path : QString();
}

QColor ScriptedDialogs::color(const QColor& initial, const QString& title)
{
    // The colour the picker opens on is the call's text, as #rrggbb.
    m_calls.append({Kind::Color, title, initial.name()});
    Expectation e;
    return take(Kind::Color, title, e) ? e.color : QColor();
}

int ScriptedDialogs::exec(QObject* dialog)
{
    // The dialog's objectName serves as the title matched against titleContains; a null dialog
    // gives an empty title.
    m_calls.append({Kind::Exec, dialog ? dialog->objectName() : QString(), {}});
    Expectation e;
    if (!take(Kind::Exec, m_calls.last().title, e))
        return 0;
    // A scripted exec without a handler returns 0, the same as an unscripted one.
    return e.handler ? e.handler(dialog) : 0;
}
