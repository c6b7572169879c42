#pragma once

#include <QMap>
#include <QString>

#include <optional>

// What the last switch found and what it wrote, kept between runs. Switching back then restores
// the user's own values (a legacy theme out of step with the colour scheme, 'prefer-light'),
// which no rule computed from the current values alone can do.
namespace AppearanceMemory {

using Settings = QMap<QString, QString>;  // a setting's name ("schema key") → its value

struct Switch {
    Settings before;
    bool beforeDark = false;
    Settings after;
};

// The values to write for `dark`: what the last switch found when the settings still hold
// exactly what it wrote and it found that darkness, else the backend's own plan.
Settings plan(const std::optional<Switch>& last, const Settings& current, bool dark,
              const Settings& planned);

// The switch last recorded for this user; nullopt when none is recorded or it is unreadable.
std::optional<Switch> load();
// Records a switch that wrote something. A switch with a value longer than a name, or one that
// cannot be written, is not recorded, and the previous record is forgotten.
void save(const Switch& done);
// Forgets the recorded switch: a record whose values cannot be applied, and tests.
void forget();

}  // namespace AppearanceMemory
