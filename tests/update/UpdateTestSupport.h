#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/ui/Alert.h"
#include "support/OpenedUrls.h"

// What an alert showed.
struct ShownAlert {
    QString message;
    QString informative;
    QStringList buttons;
    int style = -1;
};

// Answers every alert with the given response and records it.
class AlertRecorder {
public:
    explicit AlertRecorder(int response = Alert::FirstButton) : m_response(response) {
        Alert::setTestResponder([this](Alert& alert) {
            shown.append({alert.messageText(), alert.informativeText(), alert.buttonTitles(),
                          int(alert.alertStyle())});
            if (onShow) {
                onShow();
            }
            return m_response;
        });
    }
    ~AlertRecorder() { Alert::setTestResponder({}); }
    void setResponse(int response) { m_response = response; }
    QList<ShownAlert> shown;
    std::function<void()> onShow;

private:
    int m_response;
};
