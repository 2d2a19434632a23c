#pragma once

#include "platform/events.h"

#include <QAction>
#include <QMenu>

namespace zorvalta {

class Form;

/// One drop-down menu of a window's menu bar.
class Menu : public QMenu {
public:
    Menu(Form& form, const QString& title);
};

struct MenuItemDesign {
    QString caption{};
    QKeySequence shortcut{};
    /// A click flips the check mark before the handler runs.
    bool checkable = false;
    bool visible = true;
    bool enabled = true;
};

/// An item at the end of a menu; the caption "-" makes it a separator.
class MenuItem : public QAction {
public:
    MenuItem(Menu& menu, const MenuItemDesign& design);

    Handler Click = [] {};
};

} // namespace zorvalta
