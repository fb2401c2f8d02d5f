/*
 * Implements Dialogs with Qt's standard dialogs. Messages and questions go through showBox as
 * plain-text QMessageBoxes, with the program's Button flags translated to Qt's standard buttons
 * and back. A parent that is not a QWidget gives a dialog with no parent.
 */
#include "common/WidgetDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QWidget* widget(QObject* parent)
{
    // Null for a null parent or one that is not a widget; the dialogs then open without a parent.
    return qobject_cast<QWidget*>(parent);
}

// Maps each set flag on its own, so Yes|No becomes QMessageBox::Yes|QMessageBox::No. Bits outside
// the four flags are dropped.
QMessageBox::StandardButtons standardButtons(int buttons)
{
    QMessageBox::StandardButtons result;
    if (buttons & Dialogs::Ok)
        result |= QMessageBox::Ok;
    if (buttons & Dialogs::Cancel)
        result |= QMessageBox::Cancel;
    if (buttons & Dialogs::Yes)
        result |= QMessageBox::Yes;
    if (buttons & Dialogs::No)
        result |= QMessageBox::No;
    return result;
}

// Texts name datasets, files and devices: shown as they are, never as rich
// text, which would lay out a name's tags or load the pictures it names.
int showBox(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

Dialogs::Button fromStandard(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Dialogs::Ok;
    case QMessageBox::Yes:
        return Dialogs::Yes;
    case QMessageBox::No:
        return Dialogs::No;
    // Any other result code, Cancel included, reads as Cancel.
    default:
        return Dialogs::Cancel;
    }
}

} // namespace

void WidgetDialogs::message(Severity severity, const QString& title, const QString& text,
                            QObject* parent)
{
    const QMessageBox::Icon icon = severity == Severity::Information ? QMessageBox::Information
                                   : severity == Severity::Warning   ? QMessageBox::Warning
                                                                     : QMessageBox::Critical;
    showBox(icon, widget(parent), title, text, QMessageBox::Ok);
}

Dialogs::Button WidgetDialogs::question(const QString& title, const QString& text, int buttons,
                                        Button defaultButton, QObject* parent)
{
    // A default of NoButton maps to an empty flag set, so Qt gets NoButton. A single flag such as
    // No maps to exactly QMessageBox::No.
    const auto def = standardButtons(defaultButton);
    const int answer =
        showBox(QMessageBox::Question, widget(parent), title, text, standardButtons(buttons),
                def ? QMessageBox::StandardButton(int(def)) : QMessageBox::NoButton);
    return fromStandard(answer);
}

QString WidgetDialogs::saveFileName(const QString& caption, const QString& proposed,
                                    const QString& filter, QObject* parent)
{
    return QFileDialog::getSaveFileName(widget(parent), caption, proposed, filter);
}

QString WidgetDialogs::openFileName(const QString& caption, const QString& dir,
                                    const QString& filter, QObject* parent)
{
    return QFileDialog::getOpenFileName(widget(parent), caption, dir, filter);
}

QColor WidgetDialogs::color(const QColor& initial, const QString& title)
{
    // Always opened without a parent. Qt returns an invalid colour when the user cancels, which
    // matches what Dialogs::color promises.
    return QColorDialog::getColor(initial, nullptr, title);
}

int WidgetDialogs::exec(QObject* dialog)
{
    auto* d = qobject_cast<QDialog*>(dialog);
    // An object that is not a QDialog is not run and yields 0.
    return d ? d->exec() : 0;
}
