// The base's update services.
#include "shell/MVAppDelegateBase.h"

#include "platform/ui/MenuItem.h"
#include "platform/launch/ApplicationObject.h"
#include "update/MVPhoneHome.h"

#include <QCoreApplication>
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <memory>

void MVAppDelegateBase::checkForLastReleaseAvailable(QObject*) {
    MVPhoneHome::sharedPhoneHome()->checkForLastReleaseAvailableWithNotify(this);
}

void MVAppDelegateBase::adjustBeforeFinishingLaunching() {
    // The main menu is the menu bar of the application's own window, which is built the
    // first time it is needed: the item goes in when it is, the window staying unbuilt.
    ApplicationObject& application = ApplicationObject::shared();
    if (QWidget* window = application.builtMainWindow()) {
        addSoftwareUpdateItem(window);
        return;
    }
    auto added = std::make_shared<QMetaObject::Connection>();
    *added = connect(&application, &ApplicationObject::mainWindowChanged, this,
                     [this, added](QWidget* window) {
                         if (window) {
                             QObject::disconnect(*added);
                             addSoftwareUpdateItem(window);
                         }
                     });
}

void MVAppDelegateBase::addSoftwareUpdateItem(QWidget* window) {
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    QMenuBar* mainMenu = mainWindow ? mainWindow->menuBar() : nullptr;
    const QList<QAction*> menus = mainMenu ? mainMenu->actions() : QList<QAction*>();
    QMenu* applicationMenu = menus.isEmpty() ? nullptr : menus.first()->menu();
    if (!applicationMenu) {
        return;
    }
    auto* item = new QAction(
        QCoreApplication::translate("MVAppDelegateBase", "Software Update\u2026"), applicationMenu);
    item->setProperty(MenuItem::selectorProperty, QStringLiteral("checkForLastReleaseAvailable:"));
    MenuItem::setTarget(item, this);
    QObject::connect(item, &QAction::triggered, this,
                     [this, item] { checkForLastReleaseAvailable(item); });
    // Second place; a menu with fewer items gets it at the end.
    applicationMenu->insertAction(applicationMenu->actions().value(1), item);
    // Linux desktops have no Windows menu to leave the preferences window out of.
}
