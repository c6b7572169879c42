#include "platform/appearance/GtkThemeAppearance.h"

#include <memory>

namespace {

const Appearance::Registrar registrar({QStringLiteral("MATE")}, [] {
    return std::make_unique<GtkThemeAppearance>(QStringLiteral("MATE"), "org.mate.interface");
});

}  // namespace
