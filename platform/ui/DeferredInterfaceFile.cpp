#include "platform/ui/DeferredInterfaceFile.h"

#include "platform/ui/InterfaceFile.h"

#include <QWidget>

#include <cstdio>

namespace {

// Files not loaded yet, by the outlets they fill. The latest file to name an outlet wins
// (a new load of the naming file replaces the old one).
using Key = QPair<const QObject*, QByteArray>;
QHash<Key, DeferredInterfaceFile*>& pending() {
    static QHash<Key, DeferredInterfaceFile*> files;
    return files;
}

}  // namespace

DeferredInterfaceFile::DeferredInterfaceFile(const QString& path, std::vector<Outlet> outlets,
                                             const QHash<QString, QObject*>& known,
                                             QObject* defaultTarget, QObject* parent)
    : QObject(parent), m_path(path), m_outlets(std::move(outlets)), m_defaultTarget(defaultTarget) {
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        m_known.insert(it.key(), it.value());
    }
    for (const Outlet& outlet : m_outlets) {
        pending().insert({outlet.holder.data(), outlet.property}, this);
    }
}

DeferredInterfaceFile::~DeferredInterfaceFile() {
    for (auto it = pending().begin(); it != pending().end();) {
        it = it.value() == this ? pending().erase(it) : std::next(it);
    }
}

void DeferredInterfaceFile::fill(const QObject* holder, const char* property) {
    if (DeferredInterfaceFile* file = pending().value({holder, QByteArray(property)})) {
        file->load();
    }
}

bool DeferredInterfaceFile::load() {
    if (m_tried) {
        return bool(m_root);
    }
    m_tried = true;
    for (auto it = pending().begin(); it != pending().end();) {
        it = it.value() == this ? pending().erase(it) : std::next(it);
    }
    QHash<QString, QObject*> known;
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it) {
        if (it.value()) {
            known.insert(it.key(), it.value());
        }
    }
    InterfaceFile file(m_path);
    file.setKnownObjects(known);
    if (!file.load(known.value(QStringLiteral("owner")), m_defaultTarget)) {
        m_error = file.errorString();
        std::fprintf(stderr, "lumenswap: %s\n", qPrintable(m_error));
        return false;
    }
    m_root = file.takeRoot();
    Q_EMIT loaded();
    return true;
}
