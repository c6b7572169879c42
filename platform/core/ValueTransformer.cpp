#include "platform/core/ValueTransformer.h"

#include <QHash>
#include <QMutex>

namespace {

struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<ValueTransformer>> byName;
    QHash<QString, ValueTransformer::Factory> classes;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

QVariant ValueTransformer::reverseTransformedValue(const QVariant&) const {
    return {};
}

void ValueTransformer::setValueTransformer(std::shared_ptr<ValueTransformer> transformer,
                                           const QString& name) {
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    if (transformer) {
        r.byName.insert(name, std::move(transformer));
    } else {
        r.byName.remove(name);
    }
}

std::shared_ptr<ValueTransformer> ValueTransformer::valueTransformerForName(const QString& name) {
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    if (auto found = r.byName.constFind(name); found != r.byName.constEnd()) {
        return *found;
    }
    const auto factory = r.classes.constFind(name);
    if (factory == r.classes.constEnd()) {
        return nullptr;
    }
    auto made = (*factory)();
    r.byName.insert(name, made);
    return made;
}

void ValueTransformer::registerClass(const QString& className, Factory factory) {
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.classes.insert(className, std::move(factory));
}
