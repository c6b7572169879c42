#include "platform/ui/InterfaceFile.h"

#include "platform/core/Bundle.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ValueTransformer.h"
#include "platform/ui/Binding.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/DeferredInterfaceFile.h"
#include "platform/ui/InterfaceReader.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include "platform/core/SafeFile.h"
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

// Interface files are tens of KiB.
constexpr qint64 kMaxInterfaceFileBytes = 8 << 20;
constexpr char bindingPrefix[] = "binding.";
constexpr char transformerPrefix[] = "transformer.";

QByteArray slotSignature(const QString& selector) {
    QString name = selector;
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    return QMetaObject::normalizedSignature((name + QStringLiteral("(QObject*)")).toLatin1());
}

bool isIdentifier(const QString& text) {
    if (text.isEmpty() || !(text.at(0).isLetter() || text.at(0) == u'_')) {
        return false;
    }
    for (QChar c : text) {
        if (!(c.isLetterOrNumber() || c == u'_')) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Everything the file asks for, resolved before anything is changed, so that a file
// that fails to load leaves the owner and the created objects untouched.
struct InterfaceFile::Wiring {
    std::vector<std::function<void()>> steps;
    std::vector<Binding*> bindings;
};

InterfaceFile::InterfaceFile(const QString& path) : m_path(path) {}

InterfaceFile::InterfaceFile(const QString& name, const Bundle& bundle)
    : m_path(bundle.pathForResource(name, QStringLiteral("ui"))) {
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("no interface file %1 in %2").arg(name, bundle.resourcePath());
    }
}

InterfaceFile::~InterfaceFile() = default;

std::unique_ptr<QWidget> InterfaceFile::takeRoot() {
    return std::move(m_root);
}

bool InterfaceFile::fail(const QString& reason) {
    m_error = reason;
    m_objects.clear();
    m_created.clear();
    m_delegate = nullptr;
    m_root.reset();
    return false;
}

bool InterfaceFile::load(QObject* owner, QObject* defaultTarget) {
    if (m_path.isEmpty()) {
        return fail(m_error.isEmpty() ? QStringLiteral("no interface file") : m_error);
    }
    const SafeFile::ReadResult read = SafeFile::readRegularFile(m_path, kMaxInterfaceFileBytes);
    if (!read.ok()) {
        return fail(QStringLiteral("cannot open %1: it %2").arg(m_path, read.reason));
    }
    // Images named in the file are found beside it.
    InterfaceReader reader(QFileInfo(m_path).absoluteDir());
    m_root = reader.read(read.data);
    if (!m_root) {
        return fail(QStringLiteral("cannot load %1: %2").arg(m_path, reader.errorString()));
    }

    // Controller objects, made by class name; they belong to the root widget.
    m_objects = m_known;
    if (owner) {
        m_objects.insert(QStringLiteral("owner"), owner);
    }
    const QStringList declared = m_root->property("objects").toStringList();
    for (const QString& declaration : declared) {
        const QStringList parts = declaration.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() != 2 || !isIdentifier(parts.at(1)) || m_objects.contains(parts.at(1))) {
            return fail(QStringLiteral("bad object declaration \"%1\"").arg(declaration));
        }
        if (!ClassRegistry::isRegistered(parts.at(0))) {
            return fail(QStringLiteral("unknown class %1").arg(parts.at(0)));
        }
        QObject* object = ClassRegistry::instantiate(parts.at(0));
        if (!object) {
            return fail(QStringLiteral("%1 could not be created").arg(parts.at(0)));
        }
        object->setObjectName(parts.at(1));
        object->setParent(m_root.get());
        m_objects.insert(parts.at(1), object);
        m_created.append(object);
    }
    const QString delegateName = m_root->property("delegate").toString();
    if (!delegateName.isEmpty()) {
        m_delegate = m_objects.value(delegateName);
        if (!m_delegate) {
            return fail(
                QStringLiteral("the delegate %1 is not known to the file").arg(delegateName));
        }
    }
    QObject* actionTarget =
        m_delegate ? m_delegate.data() : (defaultTarget ? defaultTarget : owner);

    auto findObject = [this](const QString& name) -> QObject* {
        if (QObject* created = m_objects.value(name)) {
            return created;
        }
        if (m_root->objectName() == name) {
            return m_root.get();
        }
        return m_root->findChild<QObject*>(name);
    };

    Wiring wiring;
    // Files loaded on first use, each with the outlets it fills.
    for (const QString& entry : m_root->property("deferredFiles").toStringList()) {
        const QStringList parts = entry.split(u' ', Qt::SkipEmptyParts);
        const QString path =
            QFileInfo(m_path).absoluteDir().filePath(parts.value(0) + QStringLiteral(".ui"));
        if (parts.size() < 2 || !isIdentifier(parts.at(0))) {
            return fail(QStringLiteral("bad deferred file \"%1\"").arg(entry));
        }
        std::vector<DeferredInterfaceFile::Outlet> outlets;
        for (const QString& outlet : parts.mid(1)) {
            const qsizetype dot = outlet.indexOf(u'.');
            QObject* holder = dot > 0 ? m_objects.value(outlet.left(dot)) : nullptr;
            const QByteArray name = outlet.mid(dot + 1).toLatin1();
            const int index = holder ? holder->metaObject()->indexOfProperty(name) : -1;
            if (index < 0 || !holder->metaObject()->property(index).isWritable()) {
                return fail(QStringLiteral("unknown outlet %1 for %2").arg(outlet, parts.at(0)));
            }
            outlets.push_back({holder, name});
        }
        QObject* root = m_root.get();
        const QHash<QString, QObject*> known = m_objects;
        wiring.steps.emplace_back(
            [=] { new DeferredInterfaceFile(path, outlets, known, actionTarget, root); });
    }
    QList<QObject*> everything{m_root.get()};
    everything += m_root->findChildren<QObject*>();
    for (QObject* object : everything) {
        if (m_created.contains(object)) {
            continue;
        }
        // Outlets: this object goes into a property of a created object or the owner.
        for (const QString& outlet : object->property("outlets").toStringList()) {
            const qsizetype dot = outlet.indexOf(u'.');
            QObject* holder = dot > 0 ? m_objects.value(outlet.left(dot)) : nullptr;
            const QByteArray name = outlet.mid(dot + 1).toLatin1();
            const int index = holder ? holder->metaObject()->indexOfProperty(name) : -1;
            if (index < 0 || !holder->metaObject()->property(index).isWritable()) {
                return fail(QStringLiteral("unknown outlet %1").arg(outlet));
            }
            const QMetaProperty property = holder->metaObject()->property(index);
            const QMetaObject* wanted = property.metaType().metaObject();
            if (!(property.metaType().flags() & QMetaType::PointerToQObject) || !wanted ||
                !object->metaObject()->inherits(wanted)) {
                return fail(
                    QStringLiteral("outlet %1 does not take a %2")
                        .arg(outlet, QString::fromLatin1(object->metaObject()->className())));
            }
            const QVariant value = QVariant::fromValue(object);
            wiring.steps.emplace_back([holder, property, value] { property.write(holder, value); });
        }

        // Target/action.
        const QString selector = MenuItem::action(object);
        if (!selector.isEmpty()) {
            const QString targetName = object->property("target").toString();
            QObject* target = targetName.isEmpty() ? actionTarget : findObject(targetName);
            if (!target) {
                return fail(QStringLiteral("unknown target %1 for %2").arg(targetName, selector));
            }
            const int methodIndex = target->metaObject()->indexOfMethod(slotSignature(selector));
            if (methodIndex < 0) {
                return fail(
                    QStringLiteral("%1 does not answer %2")
                        .arg(QString::fromLatin1(target->metaObject()->className()), selector));
            }
            const QMetaMethod method = target->metaObject()->method(methodIndex);
            QPointer<QObject> guardedTarget(target);
            auto send = [object, guardedTarget, method] {
                if (guardedTarget) {
                    method.invoke(guardedTarget.data(), Qt::DirectConnection,
                                  Q_ARG(QObject*, object));
                }
            };
            if (auto* action = qobject_cast<QAction*>(object)) {
                wiring.steps.emplace_back([action, target, send] {
                    MenuItem::setTarget(action, target);
                    QObject::connect(action, &QAction::triggered, target, send);
                });
            } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
                wiring.steps.emplace_back([button, target, send] {
                    MenuItem::setTarget(button, target);
                    QObject::connect(button, &QAbstractButton::clicked, target, send);
                });
            } else {
                return fail(
                    QStringLiteral("%1 cannot send %2").arg(object->objectName(), selector));
            }
        }

        if (auto* menu = qobject_cast<QMenu*>(object)) {
            wiring.steps.emplace_back([menu] { MenuItem::installValidation(menu); });
        }

        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) {
            continue;
        }
        if (widget != m_root.get() && widget->property("window").toBool()) {
            wiring.steps.emplace_back([widget] {
                widget->setWindowFlags(Qt::Window);
                widget->setAttribute(Qt::WA_DeleteOnClose, false);
                widget->hide();
            });
        }
        for (const QByteArray& dynamic : widget->dynamicPropertyNames()) {
            if (!dynamic.startsWith(bindingPrefix)) {
                continue;
            }
            const QByteArray bound = dynamic.mid(int(sizeof(bindingPrefix)) - 1);
            const QStringList parts =
                widget->property(dynamic).toString().split(u' ', Qt::SkipEmptyParts);
            if (parts.size() != 2) {
                return fail(QStringLiteral("bad binding %1 on %2")
                                .arg(QString::fromLatin1(dynamic), widget->objectName()));
            }
            Binding::Source source = Binding::Source::Defaults;
            QObject* model = nullptr;
            if (parts.at(0) != QStringLiteral("defaults")) {
                source = Binding::Source::Object;
                model = m_objects.value(parts.at(0));
                if (!model) {
                    return fail(QStringLiteral("unknown binding source %1").arg(parts.at(0)));
                }
            }
            std::shared_ptr<ValueTransformer> transformer;
            const QString transformerName =
                widget->property(QByteArray(transformerPrefix) + bound).toString();
            if (!transformerName.isEmpty()) {
                transformer = ValueTransformer::valueTransformerForName(transformerName);
                if (!transformer) {
                    return fail(
                        QStringLiteral("unknown value transformer %1").arg(transformerName));
                }
            }
            auto* binding = new Binding(widget, bound, source, parts.at(1), model, transformer);
            if (const QString problem = binding->problem(); !problem.isEmpty()) {
                return fail(problem);
            }
            wiring.bindings.push_back(binding);
        }
    }

    for (const auto& step : wiring.steps) {
        step();
    }
    for (Binding* binding : wiring.bindings) {
        binding->activate();
    }
    QList<QObject*> awake = m_created;
    if (owner) {
        awake.append(owner);
    }
    for (QObject* object : awake) {
        if (object->metaObject()->indexOfMethod("awakeFromNib()") >= 0) {
            QMetaObject::invokeMethod(object, "awakeFromNib", Qt::DirectConnection);
        }
    }
    return true;
}
