#pragma once

#include "platform/shortcut/GlobalShortcut.h"

#include <QStringList>

// KDE Plasma's global shortcuts, kept by kglobalaccel (org.kde.KGlobalAccel over D-Bus): an
// action of this program's own component. kglobalaccel does not run a command for it: it tells
// the running program of a press (KdeShortcutPresses), which switches.
class KdeShortcut final : public GlobalShortcut {
public:
    static const QString kComponent;
    static const QString kAction;
    // The action as kglobalaccel names it: component, action, and their names for people.
    static QStringList actionId();

    QString mechanism() const override;
    State read() override;
    Result set(const Accelerator& keys) override;
    Result remove() override;
    std::unique_ptr<ShortcutPresses> followPresses() override;
};

// The presses of this program's action, from kglobalaccel, for the running program. Marks the
// action present (kglobalaccel reacts only to the actions of programs that say they run)
// when it has keys, and follows the component's globalShortcutPressed.
class KdeShortcutPresses : public ShortcutPresses {
    Q_OBJECT
public:
    explicit KdeShortcutPresses(QObject* parent = nullptr);
    // False when the signal cannot be followed (no session bus).
    bool listen();

private Q_SLOTS:
    void globalShortcutPressed(const QString& component, const QString& action, qlonglong time);
};
