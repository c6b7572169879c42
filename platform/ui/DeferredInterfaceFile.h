#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

// An interface file that another one names to be loaded on first use (its "deferredFiles"):
// it fills outlets of that file's objects, and is loaded the first time one of them is asked
// for: the getter of such an outlet calls fill(). It is loaded at most once; its root and
// the objects it creates live as long as this object, which the naming file's root owns.
class DeferredInterfaceFile : public QObject {
    Q_OBJECT
public:
    struct Outlet {
        QPointer<QObject> holder;
        QByteArray property;
    };

    DeferredInterfaceFile(const QString& path, std::vector<Outlet> outlets,
                          const QHash<QString, QObject*>& known, QObject* defaultTarget,
                          QObject* parent);
    ~DeferredInterfaceFile() override;

    // Loads the file that fills holder's outlet, when one waits to be loaded. A file that
    // fails to load says why on standard error and is not tried again.
    static void fill(const QObject* holder, const char* property);

    bool load();
    bool isLoaded() const { return m_tried; }
    QWidget* root() const { return m_root.get(); }
    QString errorString() const { return m_error; }

Q_SIGNALS:
    void loaded();

private:
    QString m_path;
    std::vector<Outlet> m_outlets;
    QHash<QString, QPointer<QObject>> m_known;
    QPointer<QObject> m_defaultTarget;
    bool m_tried = false;
    QString m_error;
    std::unique_ptr<QWidget> m_root;
};
