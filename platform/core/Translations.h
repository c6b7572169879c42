#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The session's language, as gettext reads it: the list in LANGUAGE, else LC_ALL, else
// LC_MESSAGES, else LANG; English (the texts in the code) when none is set, or "C" or "POSIX".
// Only the one catalogue that matches is loaded, so a start in English reads no file at all.
class Translations {
public:
    // The languages to try, most wanted first, each as "ll_CC" then "ll": "de_AT.UTF-8@euro"
    // gives "de_AT", "de"; LANGUAGE "pt_BR:fr" gives "pt_BR", "pt", "fr".
    static QStringList sessionLanguages(const QString& language, const QString& lcAll,
                                        const QString& lcMessages, const QString& lang);
    static QStringList sessionLanguages();

    // The folder of the application's catalogues in the bundle.
    static QString folder();

    // Installs on `app` the first of our catalogues (lumenswap_<language>.qm in folder()) that
    // matches the session, and, with `toolkit`, the toolkit's own for its standard texts
    // (buttons, context menus; a right-to-left language's catalogue also mirrors the
    // windows). Returns the language of ours that was installed, empty for English.
    static QString install(QCoreApplication* app, bool toolkit);
};
