#pragma once

#include <QString>

#include <functional>

// Tells the user about something that failed or only partly worked: a switch the desktop
// refused, a setting that could not be saved. Each cause is told once per run, so a user
// who tries again is not shown the same message over and over. The application installs
// the presenter (a desktop notification, else an alert); until it does, notices go to
// standard error, which is what the command line wants.
class Notices {
public:
    struct Notice {
        QString cause;  // what makes two notices "the same", e.g. "switch:no-backend"
        QString title;
        QString text;
    };
    using Presenter = std::function<void(const Notice&)>;

    // Safe from any thread; the presenter runs on the main thread. Returns false when this
    // cause was told before in this run.
    static bool report(const QString& cause, const QString& title, const QString& text);
    static void setPresenter(Presenter presenter);
    // The application will install a presenter: notices told before it does are kept (and
    // told on standard error meanwhile) and shown by it once it is installed.
    static void keepUntilPresented();
    // Tests: when set, notices go here instead of to the installed presenter, so a test
    // sees them even after the application installed its own.
    static void setTestPresenter(Presenter presenter);
    // Forgets what was told (tests).
    static void reset();

    // How long a notice's title and text, and a line on standard error, may be: a tool's
    // message or a value read from the desktop inside them can be of any length.
    static constexpr qsizetype kBriefTitle = 120;
    static constexpr qsizetype kBriefText = 600;
    // A message quoted inside another (a tool's error).
    static constexpr qsizetype kBriefQuote = 300;
    // `text` when it has at most maxLength characters; else cut at the last word end that
    // fits (a hard cut when none is near), with an ellipsis, maxLength characters in all.
    static QString brief(const QString& text, qsizetype maxLength = kBriefText);
};
