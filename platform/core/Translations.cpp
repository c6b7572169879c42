/*
 * Chooses the interface language from the environment and installs the matching catalogues. The
 * variables become an ordered list of language names, and that same list is tried against the
 * toolkit's folder and the bundle's, the first file that loads winning in each. The two searches
 * are independent, so the toolkit and the program may end up with different entries of the list.
 */
#include "platform/core/Translations.h"

#include "platform/core/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// "de_AT.UTF-8@euro" -> "de_AT": the codeset and the modifier do not choose a catalogue.
QString withoutCodeset(QString entry) {
    const qsizetype cut = entry.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) {
        entry.truncate(cut);
    }
    // An entry that is nothing but a codeset, such as ".UTF-8", ends up empty here and is skipped
    // by sessionLanguages.
    return entry.trimmed();
}

// Expects the codeset to be gone already: "C.UTF-8" arrives as "C". A name like "en_US" does not
// count here and is looked up like any other language.
bool isEnglishLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The first catalogue named prefix<language>.qm in folder for the languages in turn.
QTranslator* firstCatalogue(const QStringList& languages, const QString& folder,
                            const QString& prefix, QObject* parent) {
    for (const QString& language : languages) {
        const QString path = QDir(folder).filePath(prefix + language + QStringLiteral(".qm"));
        // load() would try shortened names by itself when the file is absent; this check keeps the
        // order of the search with the list.
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // The parent owns a translator that loads; one that fails is deleted at once and the next
        // language is tried.
        auto* translator = new QTranslator(parent);
        if (translator->load(path)) {
            return translator;
        }
        delete translator;
    }
    return nullptr;
}

}  // namespace

QStringList Translations::sessionLanguages(const QString& language, const QString& lcAll,
                                           const QString& lcMessages, const QString& lang) {
    QStringList entries;
    if (!language.trimmed().isEmpty()) {
        entries = language.split(u':', Qt::SkipEmptyParts);
    } else {
        // Unlike LANGUAGE these hold a single locale, so the first that is not blank decides
        // alone.
        for (const QString& variable : {lcAll, lcMessages, lang}) {
            if (!variable.trimmed().isEmpty()) {
                entries = {variable};
                break;
            }
        }
    }
    QStringList languages;
    for (const QString& entry : entries) {
        const QString name = withoutCodeset(entry);
        if (name.isEmpty() || isEnglishLocale(name)) {
            continue;
        }
        // The bare language follows its own regional form directly: "de_AT:de_DE" gives "de_AT",
        // "de", "de_DE". A name without a region yields itself twice, and the duplicate check
        // drops the second.
        for (const QString& candidate : {name, name.section(u'_', 0, 0)}) {
            if (!candidate.isEmpty() && !languages.contains(candidate)) {
                languages.append(candidate);
            }
        }
    }
    return languages;
}

QStringList Translations::sessionLanguages() {
    return sessionLanguages(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString Translations::folder() {
    return QDir(Bundle::main().resourcePath()).filePath(QStringLiteral("translations"));
}

QString Translations::install(QCoreApplication* app, bool toolkit) {
    const QStringList languages = sessionLanguages();
    if (languages.isEmpty()) {
        return {};
    }
    // The toolkit's first: a catalogue installed later is asked first, so ours win where a
    // context is both (none is today).
    if (toolkit) {
        if (QTranslator* qt =
                firstCatalogue(languages, QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QStringLiteral("qtbase_"), app)) {
            QCoreApplication::installTranslator(qt);
        }
    }
    QTranslator* ours = firstCatalogue(languages, folder(), QStringLiteral("lumenswap_"), app);
    if (!ours) {
        return {};
    }
    QCoreApplication::installTranslator(ours);
    // The language recorded inside the catalogue, not the one in its file name.
    return ours->language();
}
