#include "shell/MVAppDelegateBase.h"

#include "platform/ui/MenuItem.h"
#include "prefs/MVPrefToolbarDelegate.h"
#include "prefs/SelectableToolbar.h"

void MVAppDelegateBase::openPreferencesAtTab(int tab) {
    QWidget* window = prefWindow();
    if (!window) {
        return;
    }
    presentPreferencesWindow();
    const SelectableToolbar* toolbar = SelectableToolbar::windowToolbar(window);
    if (auto* delegate =
            toolbar ? qobject_cast<MVPrefToolbarDelegate*>(toolbar->delegate()) : nullptr) {
        delegate->SetPanelTab(tab);
    }
}

void MVAppDelegateBase::openPreferencesAtSenderTagTab(QObject* sender) {
    openPreferencesAtTab(MenuItem::tag(sender));
}
