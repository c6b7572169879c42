/*
 * Checks HOME and the XDG folder variables and corrects the process's environment. The decisions
 * read variables through a function they are given, so they can run on a made-up environment;
 * apply() gives them processEnvironment. It checks HOME first and returns status 1 before changing
 * anything; otherwise it reports and carries out each correction.
 */
#include "platform/core/EnvironmentRules.h"

#include <cstdio>

namespace EnvironmentRules {

namespace {

constexpr const char* kXdgFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                       "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
constexpr const char* kXdgFolderLists[] = {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};

void tell(const QString& text) {
    std::fprintf(stderr, "lumenswap: %s\n", qPrintable(text));
    std::fflush(stderr);
}

}  // namespace

QList<QPair<QByteArray, std::optional<QByteArray>>> xdgCorrections(const Environment& environment) {
    QList<QPair<QByteArray, std::optional<QByteArray>>> corrections;
    for (const char* name : kXdgFolders) {
        const std::optional<QByteArray> value = environment(name);
        // Unset and empty variables need no correction; only a non-empty relative value is unset.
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
        // "/a:b:/c" becomes "/a:/c". An empty entry does not start with a slash and is dropped as
        // well, so "/a:" becomes "/a".
        for (const QByteArray& entry : entries) {
            if (entry.startsWith('/')) {
                kept.append(entry);
            }
        }
        // Equal counts mean nothing was dropped, so the list gets no correction. When no entry is
        // left the variable is unset rather than set to an empty string.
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

std::optional<QByteArray> processEnvironment(const char* name) {
    // Keeps an unset variable (nullopt) apart from one set to an empty value.
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qgetenv(name);
}

std::optional<int> apply() {
    // homeProblem returns a null QString for a usable HOME, which is what isNull() tests.
    if (const QString problem = homeProblem(processEnvironment); !problem.isNull()) {
        tell(problem);
        return 1;
    }
    for (const auto& [name, value] : xdgCorrections(processEnvironment)) {
        // The message reads the old value with qgetenv, so it has to come before the variable is
        // changed.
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

}  // namespace EnvironmentRules
