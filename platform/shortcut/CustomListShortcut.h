#pragma once

#include "platform/shortcut/GlobalShortcut.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

class GSettingsNode;

// The GSettings desktops' custom shortcuts: each entry a relocatable schema (name, command,
// binding) under one folder, named by a list key. GNOME (with Budgie and Unity) lists whole
// paths, Cinnamon the entries' names (with a binding that is a list); MATE has no list, its
// entries are what dconf holds in the folder.
class CustomListShortcut final : public GlobalShortcut {
public:
    struct BindingSchema {
        const char* id;
        const char* what;  // "GNOME's window manager"
    };
    struct Layout {
        QString desktop;
        const char* listSchema;  // nullptr: the entries are the folder's (MATE)
        const char* listKey;
        const char* entrySchema;
        const char* commandKey;
        QByteArray entryFolder;
        bool listHoldsPaths;
        // The desktop's own keys: window manager, shell, media keys.
        std::vector<BindingSchema> bindingSchemas;
    };

    static Layout gnome();
    static Layout cinnamon();
    static Layout mate();

    explicit CustomListShortcut(Layout layout) : m_layout(std::move(layout)) {}

    QString mechanism() const override;
    State read() override;
    Result set(const Accelerator& keys) override;
    Result remove() override;

private:
    struct Entry {
        QString listed;  // as the list names it (MATE: the folder's entry, "custom0/")
        QByteArray path;
        QString name;
        QString command;
        QStringList bindings;
        bool ours() const { return name == kName || command == kCommand; }
    };
    // nullopt when the list schema is not installed (`error` says so).
    std::optional<std::vector<Entry>> entries(QString* error) const;
    std::optional<QStringList> listed(QString* error) const;
    QByteArray pathOf(const QString& listed) const;
    QString listedFor(const QByteArray& path) const;
    QString holderOf(const Accelerator& keys, const std::vector<Entry>& entries) const;
    QString notKept() const;

    Layout m_layout;
};
