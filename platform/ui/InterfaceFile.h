#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Bundle;
class QWidget;

// Loads a Qt Designer file at run time and wires what its dynamic properties ask for:
// controller objects created by class name ("objects" on the root), outlets, target/
// action with the control as sender ("selector", "target"), tags, bindings with a named
// value transformer ("binding.<property>", "transformer.<property>") and child widgets
// that are windows of their own ("window"). Then every created object (and the owner)
// that has an awakeFromNib() slot gets it. A file that is missing or malformed, or that
// names an unknown class, selector, outlet, transformer or object, loads nothing.
//
// Windows that need not exist at start live in files of their own, which the root's
// "deferredFiles" names ("File object.outlet…": the file beside this one and the outlets
// of this file's objects it fills); each is loaded the first time one of those outlets is
// asked for (DeferredInterfaceFile), reaching this file's objects by name.
class InterfaceFile {
public:
    explicit InterfaceFile(const QString& path);
    // name.ui in the bundle.
    InterfaceFile(const QString& name, const Bundle& bundle);
    ~InterfaceFile();
    InterfaceFile(const InterfaceFile&) = delete;
    InterfaceFile& operator=(const InterfaceFile&) = delete;

    // Objects of another file that this one reaches by name (outlets, targets, binding
    // sources, its delegate), set before load().
    void setKnownObjects(const QHash<QString, QObject*>& objects) { m_known = objects; }

    // The owner is the object the file calls "owner". Actions without a target go to the
    // file's delegate (the created object the root's "delegate" names), else to
    // defaultTarget, else to the owner.
    bool load(QObject* owner, QObject* defaultTarget = nullptr);
    QString errorString() const { return m_error; }

    // After a successful load: the root widget (owned by this object until taken) and
    // the objects the file created, by name.
    QWidget* root() const { return m_root.get(); }
    std::unique_ptr<QWidget> takeRoot();
    QObject* object(const QString& name) const { return m_objects.value(name); }
    QObject* delegate() const { return m_delegate; }
    QList<QObject*> createdObjects() const { return m_created; }

private:
    struct Wiring;
    // load()'s own steps, in order, around the wiring; the first three fail the load with
    // the reason.
    bool readRoot();
    bool createObjects(QObject* owner);
    bool findDelegate();
    void awakeFromNib(QObject* owner) const;
    bool fail(const QString& reason);

    QString m_path;
    QString m_error;
    std::unique_ptr<QWidget> m_root;
    QHash<QString, QObject*> m_known;
    QHash<QString, QObject*> m_objects;
    QList<QObject*> m_created;
    QPointer<QObject> m_delegate;
};
