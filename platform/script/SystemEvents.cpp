/*
 * Lets a script read and switch dark mode through two objects. Opening the application gives a
 * SystemEvents, whose element() hands out an AppearancePreferences with a backend of its own, and
 * reads and writes of the property go straight through to that backend.
 */
#include "platform/appearance/Appearance.h"
#include "platform/script/ScriptableObject.h"

#include <memory>
#include <utility>

// The "System Events" application. Its `appearance preferences` object is this desktop's
// appearance backend; a backend that cannot read or write the setting says why.
namespace {

class AppearancePreferences final : public ScriptableObject {
public:
    explicit AppearancePreferences(std::unique_ptr<Appearance> backend)
        : m_backend(std::move(backend)) {}

    QString scriptName() const override { return QStringLiteral("appearance preferences"); }

    QVariant property(const QString& name) override {
        if (name == QLatin1String("dark mode")) {
            // This tests for a reading, not for its value: a light desktop gives a valid QVariant
            // holding false, and an unreadable setting falls through to the invalid one.
            if (const std::optional<bool> dark = m_backend->isDark()) {
                return *dark;
            }
        }
        return {};
    }

    bool setProperty(const QString& name, const QVariant& value) override {
        // A string or a number is refused, not converted, although toBool() would accept one.
        return name == QLatin1String("dark mode") && value.typeId() == QMetaType::Bool &&
               m_backend->setDark(value.toBool());
    }

    QString failureReason() const override { return m_backend->failureReason(); }

private:
    std::unique_ptr<Appearance> m_backend;
};

class SystemEvents final : public ScriptableObject {
public:
    QString scriptName() const override { return QStringLiteral("application \"System Events\""); }

    std::unique_ptr<ScriptableObject> element(const QString& name) override {
        if (name == QLatin1String("appearance preferences")) {
            // AppearancePreferences uses its backend unchecked, so none is made without one.
            if (std::unique_ptr<Appearance> backend = Appearance::current()) {
                return std::make_unique<AppearancePreferences>(std::move(backend));
            }
        }
        return nullptr;
    }
};

// Constructed at static initialisation, which registers the application without another file
// naming the class.
const ScriptableApplications::Registrar registrar(QStringLiteral("System Events"),
                                                  [] { return std::make_unique<SystemEvents>(); });

}  // namespace
