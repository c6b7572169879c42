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

// Before the menu shows, every item whose target validates menu items is validated.
void installValidation(QMenu* menu);

}  // namespace MenuItem
