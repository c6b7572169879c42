/*
 * Holds the registered applications and makes the scripting object for a name, matching without
 * regard to case.
 */
#include "platform/script/ScriptableObject.h"

#include <utility>
#include <vector>

namespace {

struct Application {
    QString foldedName;
    ScriptableApplications::Factory factory;
};

std::vector<Application>& applications() {
    // Built on first use, so a Registrar constructed during static initialization finds it ready.
    static std::vector<Application> registered;
    return registered;
}

}  // namespace

ScriptableApplications::Registrar::Registrar(const QString& name, Factory factory) {
    applications().push_back({name.toCaseFolded(), std::move(factory)});
}

std::unique_ptr<ScriptableObject> ScriptableApplications::open(const QString& name) {
    const QString folded = name.toCaseFolded();
    // With a repeated name, the earliest registration wins.
    for (const Application& application : applications()) {
        if (application.foldedName == folded) {
            return application.factory();
        }
    }
    return nullptr;
}
