#include "runtime/controls/combobox.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include "runtime/controls/drop_down.h"

namespace rt {

ComboBox::ComboBox(Container& parent, const QString& name, int index, EditArea editArea)
    : FilledList(parent, name, index), dropDown_(showItemsIn<DropDown>())
{
    // Whatever changes the edit area's text, keys or a screen reader, changes the Text; only what
    // the box itself shows, and what the widget does on its own as items come and go, does not.
    dropDown_->addEditAreaOnFocus([this](QLineEdit* edit) {
        QObject::connect(edit, &QLineEdit::textChanged, [this](const QString& text) {
            if (!showing_)
                text_ = text;
        });
        showText();
    });
    if (editArea == EditArea::AtOnce)
        dropDown_->editArea();
    QObject::connect(dropDown_, &DropDown::activated, [this](int position) {
        text_ = List(position);
        raiseClick();
    });
    // The widget takes a new current item, and its text, when items come and go: the Text is
    // shown again once it has.
    const auto widgetsOwn = [this] { showing_ = true; };
    const auto over = [this] {
        showing_ = false;
        showText();
    };
    for (const auto starts : {&ItemList::rowsAboutToBeInserted, &ItemList::rowsAboutToBeRemoved})
        QObject::connect(&items(), starts, widgetsOwn);
    QObject::connect(&items(), &ItemList::modelAboutToBeReset, widgetsOwn);
    for (const auto ends : {&ItemList::rowsInserted, &ItemList::rowsRemoved})
        QObject::connect(&items(), ends, over);
    QObject::connect(&items(), &ItemList::modelReset, over);
    keepHeight(dropDown_->sizeHint().height());
}

void ComboBox::setText(const QString& text)
{
    text_ = text;
    showText();
}

void ComboBox::Clear()
{
    FilledList::Clear();
    setText({});
}

void ComboBox::SetFocus()
{
    QLineEdit* edit = dropDown_->editArea();
    FilledList::SetFocus();
    edit->selectAll();
}

// The list opens at, and the arrow keys go on from, an item that reads like the text.
void ComboBox::showText()
{
    const QScopedValueRollback showing(showing_, true);
    if (List(dropDown_->currentIndex()) != text_)
        dropDown_->setCurrentIndex(int(items().texts().indexOf(text_)));
    if (dropDown_->currentText() != text_)
        dropDown_->setEditText(text_);
}

} // namespace rt
