/*
 * Passes reads and writes to the current standard defaults and repeats their change signal as its
 * own. Each access goes through defaults(), which also attaches the controller to the current
 * object, so signals arrive only after a first access.
 */
#include "platform/storage/UserDefaultsController.h"

#include "platform/storage/UserDefaults.h"

UserDefaultsController::UserDefaultsController() = default;

UserDefaultsController& UserDefaultsController::shared() {
    // Never deleted, so it is still there when the static UserDefaults is destroyed at exit and
    // signals it.
    static UserDefaultsController* controller = new UserDefaultsController();
    return *controller;
}

UserDefaults& UserDefaultsController::defaults() const {
    UserDefaults& current = UserDefaults::standard();
    follow(&current);
    return current;
}

// The standard defaults can be replaced (a test's fresh run), so the controller follows
// whichever object is current.
void UserDefaultsController::follow(UserDefaults* current) const {
    // A second connection to the same object would repeat each signal twice.
    if (m_followed == current) {
        return;
    }
    m_followed = current;
    auto* self = const_cast<UserDefaultsController*>(this);
    connect(current, &UserDefaults::valueChanged, self, &UserDefaultsController::valueChanged);
    // Without this reset, a new object at the same address would pass for one already followed and
    // never be connected.
    connect(current, &QObject::destroyed, self, [self, current] {
        if (self->m_followed == current) {
            self->m_followed = nullptr;
        }
    });
}

QVariant UserDefaultsController::value(const QString& key) const {
    return defaults().objectForKey(key);
}

void UserDefaultsController::setValue(const QString& key, const QVariant& value) {
    defaults().setObject(value, key);
}

void UserDefaultsController::revertToInitialValues() {
    UserDefaults& d = defaults();
    for (auto it = m_initialValues.constBegin(); it != m_initialValues.constEnd(); ++it) {
        const QVariant registered = d.registrationDomain().value(it.key());
        // A key whose initial value equals the registered one is removed, not stored, so it goes
        // on following the registered value.
        if (registered.isValid() && registered.metaType() == it.value().metaType() &&
            registered == it.value()) {
            d.removeObjectForKey(it.key());
        } else {
            d.setObject(it.value(), it.key());
        }
    }
}
