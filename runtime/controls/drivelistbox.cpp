#include "runtime/controls/drivelistbox.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

#include "runtime/controls/drop_down.h"
#include "runtime/language/folders.h"

namespace rt {
namespace {

class DriveItems : public ItemList {
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DecorationRole ? QVariant(icon_) : ItemList::data(index, role);
    }

private:
    QIcon icon_ = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
};

} // namespace

DriveListBox::DriveListBox(Container& parent, const QString& name, int index)
    : ListControl(parent, name, index, new DriveItems), dropDown_(showItemsIn<DropDown>())
{
    read();
    keepHeight(dropDown_->sizeHint().height());
}

void DriveListBox::Refresh()
{
    read();
    ListControl::Refresh();
}

void DriveListBox::read()
{
    const QStringList now = drives();
    const int chosen = int(now.indexOf(List(dropDown_->currentIndex())));
    items().assign(now);
    dropDown_->setCurrentIndex(chosen >= 0 ? chosen : driveHolding(QDir::currentPath(), now));
}

} // namespace rt
