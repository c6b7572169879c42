#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/Alert.h"

// Catches every URL the desktop would open, for the schemes a mirror or a setting could
// name, for the lifetime of the object.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() {
        for (const QString& scheme : schemes()) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~OpenedUrls() override {
        for (const QString& scheme : schemes()) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }

private:
    static QStringList schemes() {
        return {QStringLiteral("http"), QStringLiteral("https"),      QStringLiteral("mailto"),
                QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("smb")};
    }
};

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
