#pragma once

#include "prefs/MVPrefToolbarDelegate.h"

// This application's preferences: the Software Update and Schedule panels.
class MyPrefToolbarDelegate : public MVPrefToolbarDelegate {
    Q_OBJECT
public:
    MyPrefToolbarDelegate();
    ~MyPrefToolbarDelegate() override;

    using MVPrefToolbarDelegate::toolbar;
    QVariantList heightArray() override;
    QStringList returnAllkeys() override;
    QAction* toolbar(QToolBar* toolbar, const QString& itemIdentifier,
                     bool willBeInsertedIntoToolbar) override;
};
