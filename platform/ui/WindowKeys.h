#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

class QWidget;

// What a window that is not a dialog does with the keys a dialog answers: Return and Enter
// that no control took press the push button that has the focus, else the default button;
// Escape closes the window; and the focus goes to the chosen control each time the window
// is shown. Each part but the first is optional.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    // Watches the window, and belongs to it.
    explicit WindowKeys(QWidget* window);

    void setInitialFocus(QWidget* widget) { m_initialFocus = widget; }
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }

    QWidget* initialFocus() const { return m_initialFocus; }
    QAbstractButton* defaultButton() const { return m_defaultButton; }
    bool closesOnEscape() const { return m_closesOnEscape; }

    // The window's keys, or nullptr when it has none.
    static WindowKeys* of(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPointer<QWidget> m_initialFocus;
    QPointer<QAbstractButton> m_defaultButton;
    bool m_closesOnEscape = false;
};
