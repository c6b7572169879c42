#pragma once

#include "platform/shortcut/GlobalShortcut.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The preferences window's Shortcut panel. Its controls come from Preferences.ui, found by
// object name. The record button is the key recorder: pressed, it takes the next key with its
// modifiers (Escape cancels) and sets them through the desktop's mechanism, off the event loop;
// Remove takes this program's entry away. Where the desktop reads its keys from the user's own
// config file (Sway, i3, Hyprland, river) the panel shows the exact line instead, with a button
// that copies it. A line below says what is set, where, or why it was refused.
class ShortcutPanel : public QObject {
    Q_OBJECT
public:
    // A fresh mechanism for each operation, so none is shared between threads.
    using Mechanism = std::function<std::unique_ptr<GlobalShortcut>()>;

    // The panel of the window's Shortcut page, owned by the window; nullptr when the page lacks
    // a control, whose name `error` then gives.
    static ShortcutPanel* attach(QWidget* window, QString* error,
                                 Mechanism mechanism = &GlobalShortcut::current);

    bool isRecording() const { return m_recording; }

Q_SIGNALS:
    // After the panel has shown what an operation (a reading, a set, a removal) left.
    void operationFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShortcutPanel(QWidget* window, Mechanism mechanism);
    bool findControls(QWidget* window, QStringList& missing);

    void startRecording();
    void stopRecording();
    void recorded(const Accelerator& keys);
    void copyLine();
    // Runs `operation` on a mechanism off the event loop, then shows its result.
    void run(std::function<GlobalShortcut::Result(GlobalShortcut&)> operation);
    void show(const GlobalShortcut::Result& result, const std::optional<Accelerator>& keys,
              const QString& mechanism);
    void showKeys(const std::optional<Accelerator>& keys);

    Mechanism m_mechanism;
    bool m_configLine = false;
    bool m_recording = false;
    bool m_busy = false;
    std::optional<Accelerator> m_keys;
    QPushButton* m_record = nullptr;
    QPushButton* m_remove = nullptr;
    QLineEdit* m_line = nullptr;
    QPushButton* m_copy = nullptr;
    QLabel* m_status = nullptr;
};
