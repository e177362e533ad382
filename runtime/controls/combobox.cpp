#include "runtime/controls/combobox.h"

#include <QLineEdit>

#include "runtime/controls/drop_down.h"

namespace rt {

ComboBox::ComboBox(Container& parent, const QString& name, int index, EditArea editArea)
    : FilledList(parent, name, index), dropDown_(showItemsIn<DropDown>())
{
    dropDown_->addEditAreaOnFocus([this](QLineEdit* edit) {
        QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& text) { text_ = text; });
        showText();
    });
    if (editArea == EditArea::AtOnce)
        dropDown_->editArea();
    QObject::connect(dropDown_, &DropDown::activated, [this](int position) {
        text_ = List(position);
        raiseClick();
    });
    // The widget takes a new current item, and its text, when items come and go.
    for (const auto change : {&ItemList::rowsInserted, &ItemList::rowsRemoved})
        QObject::connect(&items(), change, [this] { showText(); });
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
    if (List(dropDown_->currentIndex()) != text_)
        dropDown_->setCurrentIndex(int(items().texts().indexOf(text_)));
    if (dropDown_->currentText() != text_)
        dropDown_->setEditText(text_);
}

} // namespace rt
