#include "platform/appearance/Appearance.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/KdeGlobals.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

#include <memory>
#include <optional>
#include <utility>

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

// The user's kdeglobals, which Plasma replaces whole on every change: the folder is watched so
// the new file is seen, and only a change of the file itself is told.
class KdeGlobalsWatch final : public Appearance::Watch {
public:
    explicit KdeGlobalsWatch(std::function<void()> changed)
        : m_file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/kdeglobals")),
          m_stamp(stamp()),
          m_changed(std::move(changed)) {
        m_watcher.addPath(QFileInfo(m_file).path());
        follow();
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, [this] { check(); });
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, [this] { check(); });
    }

private:
    QString stamp() const {
        const QFileInfo info(m_file);
        return info.exists()
                   ? info.lastModified().toString(Qt::ISODateWithMs) + QString::number(info.size())
                   : QString();
    }
    void follow() {
        if (!m_watcher.files().contains(m_file) && QFileInfo::exists(m_file)) {
            m_watcher.addPath(m_file);
        }
    }
    void check() {
        follow();
        const QString now = stamp();
        if (now != m_stamp) {
            m_stamp = now;
            m_changed();
        }
    }

    QString m_file;
    QString m_stamp;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
};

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

    std::vector<Reading> readings() override {
        const std::optional<bool> dark = KdeGlobals::isDark();
        return {{QStringLiteral("kdeglobals [Colors:Window] BackgroundNormal"),
                 !dark   ? QStringLiteral("unknown")
                 : *dark ? QStringLiteral("dark")
                         : QStringLiteral("light")}};
    }

    std::unique_ptr<Watch> watch(std::function<void()> changed) override {
        return std::make_unique<KdeGlobalsWatch>(std::move(changed));
    }
};

const Appearance::Registrar registrar({QStringLiteral("KDE")},
                                      [] { return std::make_unique<KdeAppearance>(); });

}  // namespace
