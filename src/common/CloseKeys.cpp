/*
 * Binds Esc and each of the platform's Close key bindings to the window's close(). The shortcuts
 * are scoped to that window, so they fire only while it is the active one.
 */
#include "common/CloseKeys.h"

#include <QKeySequence>
#include <QList>
#include <QShortcut>
#include <QWidget>

namespace CloseKeys {

void install(QWidget* window)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    keys.prepend(QKeySequence(Qt::Key_Escape));
    for (const QKeySequence& key : keys) {
        // Owned by the window.
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

} // namespace CloseKeys
