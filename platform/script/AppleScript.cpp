/*
 * Runs a compiled script against the scriptable applications. Construction parses the source and
 * keeps the result, errors included; executeAndReturnError then walks the statements with a new
 * Runner. Each tell puts its object on a stack for as long as its body runs, and get and set work
 * on the innermost one alone. A failed step throws RunError, which ends the whole run and is
 * turned into the error map at the top.
 */
#include "platform/script/AppleScript.h"

#include "platform/script/ScriptSyntax.h"
#include "platform/script/ScriptableObject.h"

#include <QStringList>

#include <exception>
#include <utility>
#include <vector>

using ScriptSyntax::Expression;
using ScriptSyntax::Statement;

struct AppleScript::Compiled {
    ScriptSyntax::Program program;
};

namespace {

struct RunError {
    int number;
    QString message;
    QString reason = {};  // what the scripted object said about it, if anything
};

QString describe(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    return value.toString();
}

// Runs statements with a stack of tell targets, innermost last.
class Runner {
public:
    QVariant run(const std::vector<Statement>& statements) {
        // A null-pointer value is still a valid QVariant, so a script or tell body with no
        // statements differs from a failed run, which gives an invalid one.
        QVariant result = QVariant::fromValue(nullptr);
        for (const Statement& statement : statements) {
            result = execute(statement);
        }
        return result;
    }

private:
    QVariant execute(const Statement& statement) {
        switch (statement.kind) {
            case Statement::Kind::TellApplication: {
                // Null means either that no application has this name or that its factory gave
                // nothing.
                std::unique_ptr<ScriptableObject> application =
                    ScriptableApplications::open(statement.name);
                if (!application) {
                    throw RunError{
                        AppleScript::ApplicationNotRunning,
                        QStringLiteral("Application \"%1\" isn't running.").arg(statement.name)};
                }
                return within(std::move(application), statement.body);
            }
            case Statement::Kind::TellObject: {
                // Only the innermost target is asked; a name it lacks is not looked for in the
                // outer ones.
                std::unique_ptr<ScriptableObject> object =
                    m_targets.empty() ? nullptr : m_targets.back()->element(statement.name);
                if (!object) {
                    // The reason is fetched while the error is built, because unwinding destroys
                    // the targets.
                    throw RunError{
                        AppleScript::NoSuchObject,
                        QStringLiteral("Can't get %1.").arg(inTarget(statement.writtenName)),
                        m_targets.empty() ? QString() : m_targets.back()->failureReason()};
                }
                return within(std::move(object), statement.body);
            }
            case Statement::Kind::Get:
                return evaluate(statement.value);
            case Statement::Kind::Set: {
                const QVariant value = evaluate(statement.value);
                if (m_targets.empty() || !m_targets.back()->setProperty(statement.name, value)) {
                    throw RunError{
                        AppleScript::CannotSet,
                        QStringLiteral("Can't set %1 to %2.")
                            .arg(inTarget(statement.writtenName), describe(value)),
                        m_targets.empty() ? QString() : m_targets.back()->failureReason()};
                }
                // The result is the value that was asked for, not one read back from the target.
                return value;
            }
        }
        throw RunError{AppleScript::GeneralError, QStringLiteral("Unknown statement.")};
    }

    // The stack owns the target while its body runs. If the body throws, the pop is skipped and
    // the stack goes away with the temporary Runner, so a Runner must not be used again after a
    // throw.
    QVariant within(std::unique_ptr<ScriptableObject> target, const std::vector<Statement>& body) {
        m_targets.push_back(std::move(target));
        QVariant result = run(body);
        m_targets.pop_back();
        return result;
    }

    QVariant evaluate(const Expression& expression) {
        QVariant value(expression.literal);
        if (expression.kind == Expression::Kind::Property) {
            value = m_targets.empty() ? QVariant() : m_targets.back()->property(expression.name);
            if (!value.isValid()) {
                throw RunError{
                    AppleScript::NoSuchObject,
                    QStringLiteral("Can't get %1.").arg(inTarget(expression.writtenName)),
                    m_targets.empty() ? QString() : m_targets.back()->failureReason()};
            }
        }
        if (expression.negations > 0) {
            // The type is checked for an even number of negations too, so "not not" of a property
            // holding a string also fails.
            if (value.typeId() != QMetaType::Bool) {
                throw RunError{
                    AppleScript::CannotMakeIntoType,
                    QStringLiteral("Can't make %1 into type boolean.").arg(describe(value))};
            }
            // Only parity counts: "not not true" has 2 negations and stays true, while "not true"
            // has 1 and compares true with true, giving false.
            value = QVariant(value.toBool() != (expression.negations % 2 == 1));
        }
        return value;
    }

    // "dark mode of appearance preferences of application "System Events""
    QString inTarget(const QString& name) const {
        QStringList parts{name};
        for (auto it = m_targets.crbegin(); it != m_targets.crend(); ++it) {
            parts.append((*it)->scriptName());
        }
        return parts.join(QStringLiteral(" of "));
    }

    std::vector<std::unique_ptr<ScriptableObject>> m_targets;
};

QVariant fail(QVariantMap* errorInfo, int number, const QString& message,
              const QString& reason = {}) {
    if (errorInfo) {
        // Drops keys left by an earlier run, such as an errorBriefMessage that this failure does
        // not have.
        errorInfo->clear();
        errorInfo->insert(QStringLiteral("errorNumber"), number);
        errorInfo->insert(QStringLiteral("errorMessage"), message);
        if (!reason.isEmpty()) {
            errorInfo->insert(QStringLiteral("errorBriefMessage"), reason);
        }
    }
    return {};
}

}  // namespace

AppleScript::AppleScript(const QString& source)
    : m_compiled(std::make_unique<Compiled>(Compiled{ScriptSyntax::parse(source)})) {}

// Defaulted here, where Compiled is complete, because unique_ptr needs the full type to delete it.
AppleScript::~AppleScript() = default;
AppleScript::AppleScript(AppleScript&&) noexcept = default;
AppleScript& AppleScript::operator=(AppleScript&&) noexcept = default;

// A successful run leaves errorInfo untouched, so only the returned value tells success from
// failure.
QVariant AppleScript::executeAndReturnError(QVariantMap* errorInfo) {
    try {
        // m_compiled is null once this object has been moved from, so it is tested before the
        // program is.
        if (!m_compiled || !m_compiled->program.ok) {
            return m_compiled ? fail(errorInfo, SyntaxError, m_compiled->program.errorMessage)
                              : fail(errorInfo, GeneralError,
                                     QStringLiteral("The script object was moved from."));
        }
        return Runner().run(m_compiled->program.statements);
    } catch (const RunError& error) {
        return fail(errorInfo, error.number, error.message, error.reason);
    } catch (const std::exception& error) {
        return fail(
            errorInfo, GeneralError,
            QStringLiteral("The script failed: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        return fail(errorInfo, GeneralError, QStringLiteral("The script failed."));
    }
}
