/*
 * Declares the widget-based Dialogs implementation that the program installs through
 * Dialogs::install. Each override matches one pure virtual of Dialogs. Parents are taken as
 * QObject and cast to widgets in the implementation.
 */
#pragma once

#include "common/Dialogs.h"

// The program's dialogs: real message boxes, file and colour dialogs.
class WidgetDialogs : public Dialogs
{
public:
    void message(Severity severity, const QString& title, const QString& text,
                 QObject* parent) override;
    Button question(const QString& title, const QString& text, int buttons,
                    Button defaultButton, QObject* parent) override;
    QString saveFileName(const QString& caption, const QString& proposed, const QString& filter,
                         QObject* parent) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter,
                         QObject* parent) override;
    QColor color(const QColor& initial, const QString& title) override;
    int exec(QObject* dialog) override;
};
