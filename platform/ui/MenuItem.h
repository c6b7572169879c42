#pragma once

#include <QString>

class QAction;
class QMenu;
class QObject;

// Target/action of interface-file controls, kept on the control itself.
namespace MenuItem {

inline constexpr char selectorProperty[] = "selector";
inline constexpr char tagProperty[] = "tag";

// The selector the item sends ("switchMode:"), or an empty string.
QString action(const QObject* item);
QObject* target(const QObject* item);
void setTarget(QObject* item, QObject* target);
int tag(const QObject* item);

// Check states as the desktop framework counts them.
enum State { Off = 0, On = 1 };
void setState(QAction* item, State state);
State state(const QAction* item);

// Passes every item of the menu whose target validates menu items to its validator, which
// sets the item's state; enables the item as the validator answers.
void validate(QMenu* menu);
// Validates before the menu shows.
void installValidation(QMenu* menu);

}  // namespace MenuItem
