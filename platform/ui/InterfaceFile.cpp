#include "platform/ui/InterfaceFile.h"

#include "platform/core/Bundle.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/SafeFile.h"
#include "platform/core/ValueTransformer.h"
#include "platform/ui/Binding.h"
#include "platform/ui/DeferredInterfaceFile.h"
#include "platform/ui/InterfaceReader.h"
#include "platform/ui/MenuItem.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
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

// What connects a control to its target: the control, as sender, reaches the target's
// method while the target lives. Empty for an object that sends nothing.
std::function<void()> connectionStep(QObject* object, QObject* target, const QMetaMethod& method) {
    QPointer<QObject> guardedTarget(target);
    auto send = [object, guardedTarget, method] {
        if (guardedTarget) {
            method.invoke(guardedTarget.data(), Qt::DirectConnection, Q_ARG(QObject*, object));
        }
    };
    if (auto* action = qobject_cast<QAction*>(object)) {
        return [action, target, send] {
            MenuItem::setTarget(action, target);
            QObject::connect(action, &QAction::triggered, target, send);
        };
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        return [button, target, send] {
            MenuItem::setTarget(button, target);
            QObject::connect(button, &QAbstractButton::clicked, target, send);
        };
    }
    return {};
}

}  // namespace

// Everything the file asks for, resolved before anything is changed, so that a file
// that fails to load leaves the owner and the created objects untouched. Each add…
// step fails the load with the reason when the file asks for what cannot be.
struct InterfaceFile::Wiring {
    Wiring(InterfaceFile& owner, QObject* target) : file(owner), actionTarget(target) {}

    InterfaceFile& file;
    QObject* actionTarget;
    std::vector<std::function<void()>> steps;
    std::vector<Binding*> bindings;

    bool fail(const QString& reason) { return file.fail(reason); }

    // An outlet "object.property": a writable property of one of the file's objects. No
    // holder when there is no such object or property.
    struct Outlet {
        QObject* holder = nullptr;
        QMetaProperty property;
    };
    Outlet outletNamed(const QString& outlet) const {
        const qsizetype dot = outlet.indexOf(u'.');
        QObject* holder = dot > 0 ? file.m_objects.value(outlet.left(dot)) : nullptr;
        const QMetaObject* meta = holder ? holder->metaObject() : nullptr;
        const int index = meta ? meta->indexOfProperty(outlet.mid(dot + 1).toLatin1()) : -1;
        if (index < 0 || !meta->property(index).isWritable()) {
            return {};
        }
        return {holder, meta->property(index)};
    }

    // A target: a created or known object, else a widget or action of this file.
    QObject* objectNamed(const QString& name) const {
        if (QObject* object = file.m_objects.value(name)) {
            return object;
        }
        if (file.m_root->objectName() == name) {
            return file.m_root.get();
        }
        return file.m_root->findChild<QObject*>(name);
    }

    // Files loaded on first use ("File object.outlet…"), each with the outlets it fills.
    bool addDeferredFiles() {
        const QDir folder = QFileInfo(file.m_path).absoluteDir();
        for (const QString& entry : file.m_root->property("deferredFiles").toStringList()) {
            const QStringList parts = entry.split(u' ', Qt::SkipEmptyParts);
            if (parts.size() < 2 || !isIdentifier(parts.at(0))) {
                return fail(QStringLiteral("bad deferred file \"%1\"").arg(entry));
            }
            std::vector<DeferredInterfaceFile::Outlet> outlets;
            for (const QString& outlet : parts.mid(1)) {
                const Outlet found = outletNamed(outlet);
                if (!found.holder) {
                    return fail(
                        QStringLiteral("unknown outlet %1 for %2").arg(outlet, parts.at(0)));
                }
                outlets.push_back({found.holder, QByteArray(found.property.name())});
            }
            const QString path = folder.filePath(parts.at(0) + QStringLiteral(".ui"));
            QObject* root = file.m_root.get();
            const QHash<QString, QObject*> known = file.m_objects;
            QObject* target = actionTarget;
            steps.emplace_back(
                [=] { new DeferredInterfaceFile(path, outlets, known, target, root); });
        }
        return true;
    }

    // The root and every widget and action under it that the file did not create, each
    // in turn: its outlets, its action, its menu's validation, then as a widget whether it
    // is a window and its bindings.
    bool addControls() {
        QList<QObject*> everything{file.m_root.get()};
        everything += file.m_root->findChildren<QObject*>();
        for (QObject* object : everything) {
            if (file.m_created.contains(object)) {
                continue;
            }
            if (!addOutlets(object) || !addAction(object)) {
                return false;
            }
            addMenuValidation(object);
            if (auto* widget = qobject_cast<QWidget*>(object)) {
                addWindow(widget);
                if (!addBindings(widget)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The object goes into a property of a created object or the owner.
    bool addOutlets(QObject* object) {
        for (const QString& outlet : object->property("outlets").toStringList()) {
            const Outlet found = outletNamed(outlet);
            if (!found.holder) {
                return fail(QStringLiteral("unknown outlet %1").arg(outlet));
            }
            const QMetaType type = found.property.metaType();
            if (!(type.flags() & QMetaType::PointerToQObject) || !type.metaObject() ||
                !object->metaObject()->inherits(type.metaObject())) {
                return fail(
                    QStringLiteral("outlet %1 does not take a %2")
                        .arg(outlet, QString::fromLatin1(object->metaObject()->className())));
            }
            const QVariant value = QVariant::fromValue(object);
            steps.emplace_back([found, value] { found.property.write(found.holder, value); });
        }
        return true;
    }

    // Target/action: the control's selector, sent to its "target" or the file's.
    bool addAction(QObject* object) {
        const QString selector = MenuItem::action(object);
        if (selector.isEmpty()) {
            return true;
        }
        const QString targetName = object->property("target").toString();
        QObject* target = targetName.isEmpty() ? actionTarget : objectNamed(targetName);
        if (!target) {
            return fail(QStringLiteral("unknown target %1 for %2").arg(targetName, selector));
        }
        const int method = target->metaObject()->indexOfMethod(slotSignature(selector));
        if (method < 0) {
            return fail(QStringLiteral("%1 does not answer %2")
                            .arg(QString::fromLatin1(target->metaObject()->className()), selector));
        }
        std::function<void()> step =
            connectionStep(object, target, target->metaObject()->method(method));
        if (!step) {
            return fail(QStringLiteral("%1 cannot send %2").arg(object->objectName(), selector));
        }
        steps.push_back(std::move(step));
        return true;
    }

    void addMenuValidation(QObject* object) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            steps.emplace_back([menu] { MenuItem::installValidation(menu); });
        }
    }

    // A child widget marked "window" becomes a window of its own, hidden, kept when closed.
    void addWindow(QWidget* widget) {
        if (widget != file.m_root.get() && widget->property("window").toBool()) {
            steps.emplace_back([widget] {
                widget->setWindowFlags(Qt::Window);
                widget->setAttribute(Qt::WA_DeleteOnClose, false);
                widget->hide();
            });
        }
    }

    // "binding.<property>" = "defaults key" or "object keyPath", through the value
    // transformer "transformer.<property>" names.
    bool addBindings(QWidget* widget) {
        for (const QByteArray& dynamic : widget->dynamicPropertyNames()) {
            if (dynamic.startsWith(bindingPrefix) && !addBinding(widget, dynamic)) {
                return false;
            }
        }
        return true;
    }

    bool addBinding(QWidget* widget, const QByteArray& dynamic) {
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
            model = file.m_objects.value(parts.at(0));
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
                return fail(QStringLiteral("unknown value transformer %1").arg(transformerName));
            }
        }
        auto* binding = new Binding(widget, bound, source, parts.at(1), model, transformer);
        if (const QString problem = binding->problem(); !problem.isEmpty()) {
            return fail(problem);
        }
        bindings.push_back(binding);
        return true;
    }

    // Everything resolved: the steps in the order they were found, then the bindings.
    void apply() const {
        for (const auto& step : steps) {
            step();
        }
        for (Binding* binding : bindings) {
            binding->activate();
        }
    }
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
    if (!readRoot() || !createObjects(owner) || !findDelegate()) {
        return false;
    }
    Wiring wiring(*this, m_delegate ? m_delegate.data() : (defaultTarget ? defaultTarget : owner));
    if (!wiring.addDeferredFiles() || !wiring.addControls()) {
        return false;
    }
    wiring.apply();
    awakeFromNib(owner);
    return true;
}

bool InterfaceFile::readRoot() {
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
    return true;
}

// Controller objects ("Class name" on the root's "objects"), made by class name; they
// belong to the root widget.
bool InterfaceFile::createObjects(QObject* owner) {
    m_objects = m_known;
    if (owner) {
        m_objects.insert(QStringLiteral("owner"), owner);
    }
    for (const QString& declaration : m_root->property("objects").toStringList()) {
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
    return true;
}

bool InterfaceFile::findDelegate() {
    const QString name = m_root->property("delegate").toString();
    if (name.isEmpty()) {
        return true;
    }
    m_delegate = m_objects.value(name);
    if (!m_delegate) {
        return fail(QStringLiteral("the delegate %1 is not known to the file").arg(name));
    }
    return true;
}

// Every created object, then the owner, once the file is wired.
void InterfaceFile::awakeFromNib(QObject* owner) const {
    QList<QObject*> awake = m_created;
    if (owner) {
        awake.append(owner);
    }
    for (QObject* object : awake) {
        if (object->metaObject()->indexOfMethod("awakeFromNib()") >= 0) {
            QMetaObject::invokeMethod(object, "awakeFromNib", Qt::DirectConnection);
        }
    }
}
