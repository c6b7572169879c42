#pragma once

class QAction;

// Asked, just before a menu shows, about each of its items that targets this object:
// sets the item's check state and answers whether it is enabled.
class MenuItemValidator {
public:
    virtual ~MenuItemValidator() = default;
    virtual bool validateMenuItem(QAction* item) = 0;
};
