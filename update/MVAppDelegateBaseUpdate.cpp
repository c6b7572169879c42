// The base's update services.
#include "shell/MVAppDelegateBase.h"

#include "platform/ui/MenuItem.h"
#include "update/MVPhoneHome.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

void MVAppDelegateBase::checkForLastReleaseAvailable(QObject*) {
    MVPhoneHome::sharedPhoneHome()->checkForLastReleaseAvailableWithNotify(this);
}

void MVAppDelegateBase::adjustBeforeFinishingLaunching() {
    // The main menu is the menu bar of the main interface file's window, which holds
    // the delegate.
    QMainWindow* mainWindow = nullptr;
    for (QObject* holder = parent(); holder && !mainWindow; holder = holder->parent()) {
        mainWindow = qobject_cast<QMainWindow*>(holder);
    }
    QMenuBar* mainMenu = mainWindow ? mainWindow->menuBar() : nullptr;
    const QList<QAction*> menus = mainMenu ? mainMenu->actions() : QList<QAction*>();
    QMenu* applicationMenu = menus.isEmpty() ? nullptr : menus.first()->menu();
    if (!applicationMenu) {
        return;
    }
    auto* item = new QAction(QStringLiteral("Software Update\u2026"), applicationMenu);
    item->setProperty(MenuItem::selectorProperty, QStringLiteral("checkForLastReleaseAvailable:"));
    MenuItem::setTarget(item, this);
    QObject::connect(item, &QAction::triggered, this,
                     [this, item] { checkForLastReleaseAvailable(item); });
    // Second place; a menu with fewer items gets it at the end.
    applicationMenu->insertAction(applicationMenu->actions().value(1), item);
    // Linux desktops have no Windows menu to leave the preferences window out of.
}
