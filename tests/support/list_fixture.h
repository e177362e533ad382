#pragma once
// What a learner does with, and sees of, a list box or a combo box.
#include <QAbstractItemView>
#include <QComboBox>

#include "runtime/controls/list_control.h"
#include "tests/support/lesson_fixture.h"

namespace testing_support {

inline QStringList itemsOf(const rt::ListControl& list)
{
    QStringList items;
    for (int position = 0; position < list.ListCount(); ++position)
        items << list.List(position);
    return items;
}

// Clicks an item; a combo box's list is dropped down first.
inline void chooseItem(const rt::ListControl& list, int position)
{
    auto* view = qobject_cast<QAbstractItemView*>(list.widget());
    if (auto* combo = qobject_cast<QComboBox*>(list.widget())) {
        combo->showPopup();
        view = combo->view();
    }
    const QModelIndex item = view->model()->index(position, 0);
    view->scrollTo(item);
    const QPoint inView(5, view->visualRect(item).center().y());
    QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                      view->viewport()->mapTo(view->window(), inView));
}

} // namespace testing_support
