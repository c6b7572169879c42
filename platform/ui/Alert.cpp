#include "platform/ui/Alert.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {
Alert::Responder& testResponder() {
    static Alert::Responder responder;
    return responder;
}

QMessageBox::Icon iconFor(Alert::Style style) {
    switch (style) {
        case Alert::Informational:
            return QMessageBox::Information;
        case Alert::Critical:
            return QMessageBox::Critical;
        case Alert::Warning:
        default:
            return QMessageBox::Warning;
    }
}
QString signName(Alert::Style style) {
    switch (style) {
        case Alert::Informational:
            return QCoreApplication::translate("Alert", "Information");
        case Alert::Critical:
            return QCoreApplication::translate("Alert", "Error");
        case Alert::Warning:
        default:
            return QCoreApplication::translate("Alert", "Warning");
    }
}
}  // namespace

QString Alert::suppressionButtonTitle() {
    return QCoreApplication::translate("Alert", "Do not show this message again");
}

void Alert::setTestResponder(Responder responder) {
    testResponder() = std::move(responder);
}

QMessageBox* Alert::build() const {
    auto* box = new QMessageBox();
    box->setObjectName(QStringLiteral("alert"));
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(m_messageText);
    box->setTextFormat(Qt::PlainText);
    // The message stands out from the explanation under it.
    if (auto* message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QFont font = message->font();
        font.setBold(true);
        message->setFont(font);
    }
    box->setInformativeText(m_informativeText);
    // setTextFormat() covers only the message; texts here may come from outside (a
    // release list, an error), so the informative text is never read as markup.
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        informative->setTextFormat(Qt::PlainText);
    }
    // An informational alert carries the application's own icon, the others the
    // desktop's warning or error sign.
    const QIcon icon = !m_icon.isNull()           ? m_icon
                       : m_style == Informational ? QApplication::windowIcon()
                                                  : QIcon();
    if (icon.isNull()) {
        box->setIcon(iconFor(m_style));
    } else {
        box->setIconPixmap(icon.pixmap(64, 64));
    }
    // A screen reader names the sign by what it says of the message.
    if (auto* sign = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        sign->setAccessibleName(signName(m_style));
    }
    box->setWindowModality(Qt::ApplicationModal);
    const QStringList titles =
        m_buttons.isEmpty() ? QStringList{QCoreApplication::translate("Alert", "OK")} : m_buttons;
    for (int i = 0; i < titles.size(); ++i) {
        // The roles only place the buttons; the answer comes from their order. No button
        // takes the reject role, so Escape belongs to "Cancel" alone.
        const auto role = i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole;
        QPushButton* button = box->addButton(titles.at(i), role);
        button->setProperty("alertResponse", FirstButton + i);
        if (i == 0) {
            box->setDefaultButton(button);
        }
        if (titles.at(i) == QCoreApplication::translate("Alert", "Cancel")) {
            box->setEscapeButton(button);
        }
    }
    if (m_showsSuppressionButton) {
        auto* checkBox = new QCheckBox(suppressionButtonTitle(), box);
        checkBox->setChecked(m_suppressionState != 0);
        box->setCheckBox(checkBox);
    }
    return box;
}

int Alert::runModal() {
    if (testResponder()) {
        return testResponder()(*this);
    }
    std::unique_ptr<QMessageBox> box(build());
    box->exec();
    if (m_showsSuppressionButton && box->checkBox()) {
        m_suppressionState = box->checkBox()->isChecked() ? 1 : 0;
    }
    QAbstractButton* clicked = box->clickedButton();
    if (clicked && clicked->property("alertResponse").isValid()) {
        return clicked->property("alertResponse").toInt();
    }
    // Closed without a button (the window's close button, the program ending): the
    // escape button's answer, else the last button's, which is the one that does least
    // ("Later", "Close"). The first is often the one that acts.
    if (QAbstractButton* escape = box->escapeButton()) {
        return escape->property("alertResponse").toInt();
    }
    const QList<QAbstractButton*> buttons = box->buttons();
    int last = FirstButton;
    for (QAbstractButton* button : buttons) {
        last = qMax(last, button->property("alertResponse").toInt());
    }
    return last;
}
