#include "platform/ui/WindowKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

WindowKeys::WindowKeys(QWidget* window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("windowKeys"));
    window->installEventFilter(this);
}

WindowKeys* WindowKeys::of(const QWidget* window) {
    return window ? window->findChild<WindowKeys*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A key reaches the window only when the control that has the focus let it pass (a line
// edit or spin box passes Return, an open list keeps Escape), as in a dialog.
bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) {
        return false;
    }
    if (event->type() == QEvent::Show && m_initialFocus && m_initialFocus->isEnabled()) {
        m_initialFocus->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The push button that has the focus answers for itself, as in a dialog.
        auto* focused = qobject_cast<QPushButton*>(m_window->focusWidget());
        QAbstractButton* pressed = focused ? focused : m_defaultButton.data();
        if (pressed && pressed->isVisible() && pressed->isEnabled()) {
            pressed->click();
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Escape && m_closesOnEscape) {
        m_window->close();
        return true;
    }
    return false;
}
