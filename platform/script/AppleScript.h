#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

// A script in the small part of AppleScript this system speaks (grammar in ScriptSyntax.h),
// compiled when constructed and run against the registered scriptable applications.
class AppleScript {
public:
    // AppleScript's own error numbers, as "errorNumber" reports them.
    enum ErrorNumber {
        SyntaxError = -2741,           // the source did not compile
        NoSuchObject = -1728,          // "Can't get …": object or property absent or unreadable
        ApplicationNotRunning = -600,  // no scriptable application of that name
        CannotSet = -10006,            // the write was refused or did not stick
        CannotMakeIntoType = -1700,    // "not" of a value that is not a Boolean
        GeneralError = -2700,          // anything unforeseen
    };

    explicit AppleScript(const QString& source);
    ~AppleScript();
    AppleScript(AppleScript&&) noexcept;
    AppleScript& operator=(AppleScript&&) noexcept;

    // The value of the last statement (a set gives the new value), or a null-pointer value
    // when the script has none. An invalid QVariant when the run failed; then errorInfo, when
    // given, holds "errorNumber" (int) and "errorMessage" (QString), and "errorBriefMessage"
    // (QString) when the scripted object said why, in words meant for a person.
    QVariant executeAndReturnError(QVariantMap* errorInfo);

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};
