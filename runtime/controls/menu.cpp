/*
 * Builds a form's menus from Qt actions and sends a triggered item to its Click handler through
 * dispatch. A MenuItem needs its Menu to exist first, since it adds its action there.
 */
#include "runtime/controls/menu.h"

#include <QMenuBar>

#include "runtime/events/dispatch.h"

namespace rt {
namespace {

QMenuBar& menuBarOf(Form& form)
{
    if (auto* bar = form.findChild<QMenuBar*>())
        return *bar;
    auto* bar = new QMenuBar(&form);
    bar->setNativeMenuBar(false);
    bar->setAttribute(Qt::WA_NoMousePropagation);
    bar->setBackgroundRole(QPalette::Button); // not the form's BackColor
    bar->setAutoFillBackground(true);
    return *bar;
}

} // namespace

Menu::Menu(Form& form, const QString& name, const QString& caption, bool visible) : form_(form), menu_(caption, &form)
{
    menu_.setObjectName(name);
    // Hides only the title in the bar: Popup can still open a hidden menu.
    menu_.menuAction()->setVisible(visible);
    QMenuBar& bar = menuBarOf(form);
    bar.addMenu(&menu_);
    form.placeAboveClient(bar);
}

void Menu::Popup(std::optional<QPointF> at)
{
    const QPoint corner = at ? form_.mapToGlobal(form_.toPixels(*at).toPoint()) : QCursor::pos();
    display::whileEventsRun([&] { menu_.exec(corner); });
}

MenuItem::MenuItem(Menu& menu, const QString& name, const QString& caption) : action_(caption)
{
    action_.setObjectName(name);
    menu.widget().addAction(&action_);
    // Click is looked up when the item is triggered, so it may be set after construction.
    QObject::connect(&action_, &QAction::triggered, [this] {
        if (Click)
            dispatch(Click);
    });
}

} // namespace rt
