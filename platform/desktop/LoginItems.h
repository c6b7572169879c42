#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

// Login items on XDG Autostart. Enabling writes $XDG_CONFIG_HOME/autostart/<id>.desktop
// from the bundle's LoginItems/<id>.desktop, its Exec the login helper program (installed
// in libexec, or beside this program in the build tree); disabling removes it.

inline constexpr char kSMDomainUserLaunchd[] = "user";

// True when the change was made.
bool SMLoginItemSetEnabled(const QString& identifier, bool enabled);

// The user's autostart entries, the user's own folder first, then $XDG_CONFIG_DIRS (a
// user entry hides a system one of the same name), each as {"Label": desktop-file id,
// "OnDemand": whether the entry is enabled, "Program": its Exec line}. Nothing for a
// domain other than the user's.
std::optional<QVariantList> SMCopyAllJobDictionaries(const QString& domain);
// The one job of that label among them, read from its own entry only; nothing when there is
// none (or the entry that decides is not a desktop entry).
std::optional<QVariantMap> SMJobCopyDictionary(const QString& domain, const QString& label);

namespace LoginItems {
// The login helper program that autostart entries start.
QString helperProgramPath();
// The Exec value that runs program with no arguments, quoted by the Desktop Entry rules.
QString execLine(const QString& program);
// What SMLoginItemSetEnabled does, with the program given.
bool enable(const QString& identifier, const QString& helperProgram);
// A write that fails is told to the user (Notices) and leaves the entry as it was.
bool disable(const QString& identifier);
QString autostartPath(const QString& identifier);
// Removes what interrupted writes of the bundle's login entries left in the autostart folder.
void removeInterruptedWrites();
}  // namespace LoginItems
