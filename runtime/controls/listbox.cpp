/*
 * Shows the items in a ListView whose choices become Click; `opened` stays unset.
 */
#include "runtime/controls/listbox.h"

#include "runtime/controls/list_view.h"

namespace rt {

ListBox::ListBox(Container& parent, const QString& name, int index) : FilledList(parent, name, index)
{
    showItemsIn<ListView>()->chosen = [this] { raiseClick(); };
}

} // namespace rt
