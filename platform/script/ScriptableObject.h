#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// An object a script can talk to: a scriptable application or an object inside one.
// Names arrive folded: words case-folded and joined by single spaces ("dark mode").
class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;

    // How messages name the object: `appearance preferences`, `application "System Events"`.
    virtual QString scriptName() const = 0;
    // A contained object; nullptr when there is none of that name.
    virtual std::unique_ptr<ScriptableObject> element(const QString&) { return nullptr; }
    // Invalid when there is no such property or it cannot be read.
    virtual QVariant property(const QString&) { return {}; }
    // False when there is no such property, the value does not fit, or the write was refused
    // or did not stick.
    virtual bool setProperty(const QString&, const QVariant&) { return false; }
    // Why the last element, property or setProperty call failed, in words a person
    // understands; empty when there is nothing to add to the script's own message.
    virtual QString failureReason() const { return {}; }
};

// Scriptable applications by name. Each registers itself from its own .cpp with a
// ScriptableApplications::Registrar; names compare case-insensitively, as scripts do.
class ScriptableApplications {
public:
    using Factory = std::function<std::unique_ptr<ScriptableObject>()>;
    struct Registrar {
        Registrar(const QString& name, Factory factory);
    };

    // A fresh instance of the named application; nullptr when none has that name.
    static std::unique_ptr<ScriptableObject> open(const QString& name);
};
