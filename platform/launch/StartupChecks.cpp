#include "platform/launch/StartupChecks.h"

#include "platform/instance/SessionBusProbe.h"
#include "platform/launch/TerminationSignals.h"

#include <QStringList>

#include <cstdio>

namespace StartupChecks {

namespace {

// A healthy bus answers in well under a millisecond; this only bounds a mute one.
constexpr int kBusProbeMs = 2000;

constexpr const char* kXdgFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                       "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
constexpr const char* kXdgFolderLists[] = {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};

// Platform plugins that draw without a display server.
const QStringList& displaylessPlatforms() {
    static const QStringList names{QStringLiteral("offscreen"),   QStringLiteral("minimal"),
                                   QStringLiteral("minimalegl"),  QStringLiteral("vnc"),
                                   QStringLiteral("linuxfb"),     QStringLiteral("eglfs"),
                                   QStringLiteral("vkkhrdisplay")};
    return names;
}

std::optional<QByteArray> processEnvironment(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qgetenv(name);
}

void tell(const QString& text) {
    std::fprintf(stderr, "lumenswap: %s\n", qPrintable(text));
    std::fflush(stderr);
}

}  // namespace

QList<QPair<QByteArray, std::optional<QByteArray>>> xdgCorrections(const Environment& environment) {
    QList<QPair<QByteArray, std::optional<QByteArray>>> corrections;
    for (const char* name : kXdgFolders) {
        const std::optional<QByteArray> value = environment(name);
        if (value && !value->isEmpty() && !value->startsWith('/')) {
            corrections.append({QByteArray(name), std::nullopt});
        }
    }
    for (const char* name : kXdgFolderLists) {
        const std::optional<QByteArray> value = environment(name);
        if (!value || value->isEmpty()) {
            continue;
        }
        QList<QByteArray> kept;
        const QList<QByteArray> entries = value->split(':');
        for (const QByteArray& entry : entries) {
            if (entry.startsWith('/')) {
                kept.append(entry);
            }
        }
        if (kept.size() != entries.size()) {
            corrections.append({QByteArray(name), kept.isEmpty()
                                                      ? std::nullopt
                                                      : std::optional<QByteArray>(kept.join(':'))});
        }
    }
    return corrections;
}

QString homeProblem(const Environment& environment) {
    const std::optional<QByteArray> home = environment("HOME");
    if (!home || home->isEmpty()) {
        return QStringLiteral(
            "HOME is not set, so there is no telling where your settings "
            "belong; start Lumenswap from your desktop session");
    }
    if (!home->startsWith('/')) {
        return QStringLiteral(
                   "HOME (%1) is not an absolute path, so there is no telling where "
                   "your settings belong")
            .arg(QString::fromLocal8Bit(*home));
    }
    return {};
}

bool hasDisplay(const Environment& environment, const QStringList& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::optional<QByteArray> value = environment(name);
        if (value && !value->isEmpty()) {
            return true;
        }
    }
    // The toolkit takes -platform (or --platform) before QT_QPA_PLATFORM; each names one
    // plugin or a ';'-separated list of them, with options after a ':'.
    QString platforms = QString::fromLocal8Bit(environment("QT_QPA_PLATFORM").value_or(""));
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") ||
            arguments.at(i) == QLatin1String("--platform")) {
            platforms = arguments.at(i + 1);
        }
    }
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        if (displaylessPlatforms().contains(platform.section(u':', 0, 0).trimmed())) {
            return true;
        }
    }
    return false;
}

std::optional<int> applyEnvironmentRules() {
    if (const QString problem = homeProblem(processEnvironment); !problem.isNull()) {
        tell(problem);
        return 1;
    }
    for (const auto& [name, value] : xdgCorrections(processEnvironment)) {
        tell(
            QStringLiteral("%1=%2 holds a relative path, which the XDG rules ignore")
                .arg(QString::fromLatin1(name), QString::fromLocal8Bit(qgetenv(name.constData()))));
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }
    return std::nullopt;
}

std::optional<int> beforeApplication(int argc, char** argv) {
    TerminationSignals::install();
    if (const std::optional<int> refused = applyEnvironmentRules()) {
        return refused;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (!hasDisplay(processEnvironment, arguments)) {
        tell(QStringLiteral("no display: start it from a desktop session"));
        return 1;
    }

    SessionBusProbe::avoidMuteSessionBus(kBusProbeMs);
    return std::nullopt;
}

}  // namespace StartupChecks
