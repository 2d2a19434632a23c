/*
 * Builds a window's menus from Qt actions: a menu adds itself to its form's bar and an item to the
 * end of its menu, so the order of construction is the order on screen.
 */
#include "platform/menus.h"

#include "platform/form.h"

#include <QMenuBar>

namespace zorvalta {

Menu::Menu(Form& form, const QString& title) : QMenu(title, &form) { form.menuBar().addMenu(this); }

MenuItem::MenuItem(Menu& menu, const MenuItemDesign& design) : QAction(&menu) {
    if (design.caption == "-")
        setSeparator(true);
    else
        setText(design.caption);
    setShortcut(design.shortcut);
    setAutoRepeat(false);
    setCheckable(design.checkable);
    setVisible(design.visible);
    setEnabled(design.enabled);
    menu.addAction(this);
    // Click is read at each trigger, so a handler assigned after construction still runs.
    connect(this, &QAction::triggered, this, [this] { Click(); });
}

} // namespace zorvalta
