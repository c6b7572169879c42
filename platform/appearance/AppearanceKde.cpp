#include "platform/appearance/Appearance.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/KdeGlobals.h"

#include <memory>
#include <optional>

namespace {

const QString kTool = QStringLiteral("plasma-apply-colorscheme");

// The tool exits 0 whatever happens; only its message tells success from failure.
bool reportsApplied(const DesktopCommand::Output& output, const QString& scheme) {
    const QString text = output.standardOutput + QLatin1Char('\n') + output.standardError;
    const QString applied = QStringLiteral("Successfully applied the color scheme ") + scheme;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line == applied || line.startsWith(applied + QLatin1Char(' ')) ||
            line == applied + QLatin1Char('.')) {
            return true;
        }
        // "The requested theme "BreezeDark" is already set as the theme for the current
        // Plasma session."
        if (line.contains(QLatin1Char('"') + scheme + QLatin1Char('"')) &&
            line.contains(QLatin1String("is already set"))) {
            return true;
        }
    }
    return false;
}

// KDE Plasma: the Breeze colour schemes, applied by Plasma's own tool.
class KdeAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("KDE"); }

    std::optional<bool> isDark() override {
        const std::optional<bool> dark = KdeGlobals::isDark();
        if (!dark) {
            fail(
                QStringLiteral("KDE's settings (kdeglobals) hold a window colour that is not a "
                               "colour."));
        }
        return dark;
    }

    // The tool takes a few hundred milliseconds, so the switch runs off the GUI thread.
    bool setDark(bool dark) override {
        const QString scheme = dark ? QStringLiteral("BreezeDark") : QStringLiteral("BreezeLight");
        QString failure;
        const std::optional<DesktopCommand::Output> output =
            DesktopCommand::run(kTool, {scheme}, &failure);
        if (!output) {
            return fail(failure);
        }
        if (output->exitCode != 0 || !reportsApplied(*output, scheme)) {
            return fail(DesktopCommand::failed(kTool, *output));
        }
        if (KdeGlobals::isDark() != dark) {
            return fail(QStringLiteral("%1 reported success, but KDE's settings (kdeglobals) do "
                                       "not hold the %2 colour scheme.")
                            .arg(kTool, scheme));
        }
        return true;
    }
};

const Appearance::Registrar registrar({QStringLiteral("KDE")},
                                      [] { return std::make_unique<KdeAppearance>(); });

}  // namespace
