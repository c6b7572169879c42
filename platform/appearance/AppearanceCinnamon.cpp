#include "platform/appearance/GtkThemeAppearance.h"

#include <memory>

namespace {

// Cinnamon keeps its GTK theme in its own interface schema, not GNOME's. Its shell theme
// (org.cinnamon.theme) is a separate choice and stays as the user set it.
const Appearance::Registrar registrar({QStringLiteral("X-Cinnamon"), QStringLiteral("Cinnamon")},
                                      [] {
                                          return std::make_unique<GtkThemeAppearance>(
                                              QStringLiteral("Cinnamon"),
                                              "org.cinnamon.desktop.interface");
                                      });

}  // namespace
