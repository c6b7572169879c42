#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceGnome.h"

#include <QtGlobal>

#include <utility>
#include <vector>

namespace {

struct Backend {
    QStringList desktopNames;  // case-folded
    Appearance::Factory factory;
};

// A function-local registry, so registrars in other translation units may run first.
std::vector<Backend>& backends() {
    static std::vector<Backend> registered;
    return registered;
}

}  // namespace

Appearance::Registrar::Registrar(const QStringList& desktopNames, Factory factory) {
    QStringList folded;
    for (const QString& name : desktopNames) {
        folded.append(name.toCaseFolded());
    }
    backends().push_back({folded, std::move(factory)});
}

std::unique_ptr<Appearance> Appearance::backendForDesktop(const QString& xdgCurrentDesktop) {
    const QStringList entries = xdgCurrentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QString desktop = entry.trimmed().toCaseFolded();
        for (const Backend& backend : backends()) {
            if (!desktop.isEmpty() && backend.desktopNames.contains(desktop)) {
                return backend.factory();
            }
        }
    }
    return nullptr;
}

std::unique_ptr<Appearance> Appearance::current() {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (std::unique_ptr<Appearance> backend = backendForDesktop(desktop)) {
        return backend;
    }
    return AppearanceGnome::createColorSchemeOnly(desktop);
}
