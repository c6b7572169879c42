#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// A preferences panel's control by its name in the interface file; a name the window does
// not hold is added to `missing`, so the panel can say which controls its file lacks.
template <typename Control>
Control* panelControl(QWidget* window, const char* name, QStringList& missing) {
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found) {
        missing.append(QString::fromLatin1(name));
    }
    return found;
}
