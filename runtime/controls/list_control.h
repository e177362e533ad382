#pragma once
// What the controls that show a list of items have in common.
#include "runtime/controls/control.h"
#include "runtime/controls/item_list.h"

namespace rt {

class ListControl : public Control {
public:
    int ListCount() const { return items_->rowCount(); }
    // The item at a position counted from 0; outside the list, the empty text.
    QString List(int position) const { return items_->texts().value(position); }

protected:
    // The control takes `items` over. A kind whose items have icons hands in a list of its own.
    ListControl(Container& parent, const QString& name, int index, ItemList* items = new ItemList);

    ItemList& items() const { return *items_; }
    // In place of setWidget: makes a ListView or a DropDown on the items the control's widget.
    template <typename View>
    View* showItemsIn()
    {
        auto* view = new View(Parent().clientWidget());
        items_->setParent(view); // the view reads its model until it is gone itself
        view->setModel(items_);
        setWidget(view);
        return view;
    }
    void applyColors() override;

private:
    ItemList* items_;
};

// A list that the program fills. None of these methods raises Click, and a Click handler may
// call them all. A position outside the list is error 5 and changes nothing.
class FilledList : public ListControl {
public:
    // With no position, the item goes to the end.
    void AddItem(const QString& item, std::optional<int> position = {})
    {
        items().insert(position.value_or(ListCount()), item);
    }
    void RemoveItem(int position) { items().remove(position); }
    virtual void Clear() { items().assign({}); }

protected:
    using ListControl::ListControl;
};

} // namespace rt
