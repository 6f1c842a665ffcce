/*
 * The constructor gathers the shortcuts and filters the focusable controls once, so it must run
 * after both exist: an action, shortcut or control added later is not covered.
 */
#include "windowkeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

TWindowKeys::TWindowKeys(QWidget& window) : QObject(&window) {
    for (const QAction* action : window.actions()) {
        keys_ += action->shortcuts();
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            control->installEventFilter(this);
        }
    }
}

bool TWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QKeySequence& own : keys_) {
        if (own.matches(pressed) == QKeySequence::ExactMatch) {
            // Not taken here, so that the shortcut reaches the window.
            event->ignore();
            // The control must not see this event: a text editor would accept it, and the key
            // would then reach it as ordinary input.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
