#pragma once

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

// The background colour of the bar that sway or i3 draws (swaybar, i3bar), whose tray draws
// icons as they are: asked of the window manager over its IPC socket ($SWAYSOCK, else $I3SOCK)
// with GET_BAR_CONFIG, first for the bars, then for the first one's colours. Asked without
// waiting; answered once, with nullopt when there is no such bar or it does not answer.
class BarBackground : public QObject {
    Q_OBJECT
public:
    BarBackground();
    ~BarBackground() override;

    // False when no window manager's socket is named (and nothing will be answered).
    bool ask();

    // From the replies: the first bar's id in a list of ids, and a bar's background
    // ("#rrggbb" or "#rrggbbaa"), unless the bar is drawn by another program than the window
    // manager's own (swaybar_command naming, say, waybar).
    static QByteArray firstBar(const QByteArray& barIds);
    static std::optional<QColor> background(const QByteArray& barConfig);

Q_SIGNALS:
    void answered(std::optional<QColor> background);

private:
    void send(const QByteArray& payload);
    void readReplies();
    void finish(std::optional<QColor> background);

    int m_socket = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_received;
    bool m_askedForColours = false;
    bool m_answered = false;
};
