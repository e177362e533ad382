#include "runtime/controls/list_control.h"

namespace rt {

ListControl::ListControl(Container& parent, const QString& name, int index, ItemList* items)
    : Control(parent, name, index), items_(items)
{
    setBackColor(0x80000005);
    setForeColor(0x80000008);
}

// Only the items take the colours: scroll bar and drop-down button stay as the system draws them.
void ListControl::applyColors()
{
    if (!widget())
        return;
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Base, toQColor(BackColor()));
    palette.setColor(QPalette::Active, QPalette::Text, toQColor(ForeColor()));
    palette.setColor(QPalette::Inactive, QPalette::Text, toQColor(ForeColor()));
    widget()->setPalette(palette);
}

} // namespace rt
