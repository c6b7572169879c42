/*
 * Keeps a table from class name to factory and optional initializer, filled by registerClass() and
 * read by instantiate().
 */
#include "platform/core/ClassRegistry.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <mutex>

namespace {

struct ClassEntry {
    ClassRegistry::Factory factory;
    std::function<void()> initialize;
    // A once_flag can be neither copied nor moved; the shared pointer lets entries be copied with
    // their flag.
    std::shared_ptr<std::once_flag> initialized = std::make_shared<std::once_flag>();
};

QHash<QString, ClassEntry>& classes() {
    // Built on first use, so registrations during static initialisation find it ready.
    static QHash<QString, ClassEntry> table;
    return table;
}

}  // namespace

void ClassRegistry::registerClass(const QString& className, Factory factory,
                                  std::function<void()> initialize) {
    // Registering a name again replaces its entry, with a fresh flag.
    classes().insert(className, ClassEntry{std::move(factory), std::move(initialize)});
}

bool ClassRegistry::isRegistered(const QString& className) {
    return classes().contains(className);
}

QObject* ClassRegistry::instantiate(const QString& className) {
    const auto found = classes().constFind(className);
    if (found == classes().constEnd()) {
        return nullptr;
    }
    if (found->initialize) {
        std::call_once(*found->initialized, found->initialize);
    }
    return found->factory();
}
