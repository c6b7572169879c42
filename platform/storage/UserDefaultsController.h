#pragma once

#include <QObject>
#include <QVariantMap>

class UserDefaults;

// What interface-file bindings to the user's settings go through: values read and
// written straight through to the standard user defaults, plus a set of initial values
// that the preferences can be reverted to.
class UserDefaultsController : public QObject {
    Q_OBJECT
public:
    static UserDefaultsController& shared();

    UserDefaults& defaults() const;

    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

    void setInitialValues(const QVariantMap& values) { m_initialValues = values; }
    QVariantMap initialValues() const { return m_initialValues; }
    // Gives every key of the initial values its initial value again.
    void revertToInitialValues();

Q_SIGNALS:
    void valueChanged(const QString& key);

private:
    UserDefaultsController();
    void follow(UserDefaults* defaults) const;

    QVariantMap m_initialValues;
    mutable UserDefaults* m_followed = nullptr;
};
