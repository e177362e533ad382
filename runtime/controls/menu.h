#pragma once
// A form's menus. The first one gives the form its menu bar, above the client area.
#include <QMenu>
#include <functional>
#include <optional>

#include "runtime/controls/form.h"

namespace rt {

class Menu {
public:
    Menu(Form& form, const QString& name, const QString& caption, bool visible = true);

    QMenu& widget() { return menu_; }

    // The language's PopupMenu: shows the items at a point in the form's scale, or else at the
    // pointer, and returns when the menu has closed.
    void Popup(std::optional<QPointF> at = {});

private:
    Form& form_;
    QMenu menu_;
};

class MenuItem {
public:
    MenuItem(Menu& menu, const QString& name, const QString& caption);

    std::function<void()> Click;

private:
    QAction action_;
};

} // namespace rt
