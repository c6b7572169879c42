#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The application object interface files call "application": the target of the Quit
// item and the holder of the application's delegate.
class ApplicationObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWidget* mainWindow READ mainWindow WRITE setMainWindow NOTIFY mainWindowChanged)
public:
    static ApplicationObject& shared();

    QObject* delegate() const { return m_delegate; }
    void setDelegate(QObject* delegate) { m_delegate = delegate; }
    // The application's own window, which carries the main menu bar. Built from its
    // interface file the first time it is asked for.
    QWidget* mainWindow();
    // The window when it is built already; never builds it.
    QWidget* builtMainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget* window);
    // Whether the application was asked to end; asked during launch (say, while the
    // first alert is up), it ends without entering its event loop.
    bool isTerminating() const { return m_terminating; }

Q_SIGNALS:
    void mainWindowChanged(QWidget* window);

public Q_SLOTS:
    // Ends the event loop; the delegate hears of it before the process ends.
    void terminate(QObject* sender);
    // Brings the application's windows in front of the other applications'.
    void activateIgnoringOtherApps(QObject* sender);

private:
    ApplicationObject() = default;
    QPointer<QObject> m_delegate;
    QPointer<QWidget> m_mainWindow;
    bool m_terminating = false;
};
