/*
 * Fills a drop-down with the drives' names and shows the same small icon beside each. The
 * constructor and Refresh share read, which carries the choice over by its text and otherwise
 * picks the drive of the current folder.
 */
#include "runtime/controls/drivelistbox.h"

#include <QDir>
#include <QPainter>

#include "runtime/controls/drop_down.h"
#include "runtime/events/application.h"
#include "runtime/language/folders.h"

namespace rt {
namespace {

// A classic hard disk, drawn rather than read from the style's files.
QIcon driveIcon()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QColor(64, 64, 64));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 5, 13, 6);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(2, 6, 13, 6);
        p.fillRect(11, 8, 2, 2, QColor(0, 192, 0));
    });
}

class DriveItems : public ItemList {
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DecorationRole ? QVariant(icon_) : ItemList::data(index, role);
    }

private:
    QIcon icon_ = driveIcon();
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
    // Looked up before assign replaces the items that List reads. If the second drive was chosen
    // and the first has gone, its text is now found at 0 and stays chosen.
    const int chosen = int(now.indexOf(List(dropDown_->currentIndex())));
    items().assign(now);
    dropDown_->setCurrentIndex(chosen >= 0 ? chosen : driveHolding(QDir::currentPath(), now));
}

} // namespace rt
