#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;

// A modal alert on QMessageBox. Buttons answer 1000, 1001, 1002… in the order they were
// added; the first is the default (Return) and a button titled "Cancel" answers Escape.
class Alert {
public:
    enum Style { Warning = 0, Informational = 1, Critical = 2 };
    enum Response { FirstButton = 1000, SecondButton = 1001, ThirdButton = 1002 };

    void setMessageText(const QString& text) { m_messageText = text; }
    QString messageText() const { return m_messageText; }
    void setInformativeText(const QString& text) { m_informativeText = text; }
    QString informativeText() const { return m_informativeText; }
    void setAlertStyle(Style style) { m_style = style; }
    Style alertStyle() const { return m_style; }
    void addButtonWithTitle(const QString& title) { m_buttons.append(title); }
    QStringList buttonTitles() const { return m_buttons; }
    void setIcon(const QIcon& icon) { m_icon = icon; }

    void setShowsSuppressionButton(bool shows) { m_showsSuppressionButton = shows; }
    bool showsSuppressionButton() const { return m_showsSuppressionButton; }
    // 1 when the suppression checkbox was ticked when the alert closed, else 0.
    int suppressionButtonState() const { return m_suppressionState; }
    void setSuppressionButtonState(int state) { m_suppressionState = state; }
    static QString suppressionButtonTitle();

    // Runs application-modal and answers the button that closed it.
    int runModal();

    // Tests answer alerts through a responder instead of the screen: it sees the alert
    // (and may tick its suppression checkbox) and returns the response.
    using Responder = std::function<int(Alert&)>;
    static void setTestResponder(Responder responder);

private:
    QMessageBox* build() const;

    QString m_messageText;
    QString m_informativeText;
    Style m_style = Warning;
    QStringList m_buttons;
    QIcon m_icon;
    bool m_showsSuppressionButton = false;
    int m_suppressionState = 0;
};
