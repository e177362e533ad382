/*
 * Keeps a list in step with a folder: Refresh picks the folder, open has the derived class read
 * it, and show hands the texts to the item model. The view adds a click on the empty area, which
 * leads to the same Click as a chosen item.
 */
#include "runtime/controls/folder_list.h"

#include <QMouseEvent>
#include <optional>
#include <utility>

#include "runtime/controls/list_view.h"
#include "runtime/language/errors.h"
#include "runtime/language/folders.h"

namespace rt {
namespace {

class FolderView : public ListView {
public:
    using ListView::ListView;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressedBelowItems_ = event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid();
        ListView::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The exchange clears the flag, so one press below the items gives at most one click, and
        // none when it is released outside the viewport.
        if (!std::exchange(pressedBelowItems_, false))
            ListView::mouseReleaseEvent(event);
        else if (viewport()->rect().contains(event->position().toPoint()))
            chosen();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        ListView::resizeEvent(event);
        scrollTo(selectedIndexes().value(0), PositionAtCenter);
    }

private:
    bool pressedBelowItems_ = false;
};

} // namespace

FolderList::FolderList(Container& parent, const QString& name, int index)
    : ListControl(parent, name, index), view_(showItemsIn<FolderView>())
{
    view_->chosen = [this] { raiseClick(); };
}

void FolderList::Refresh()
{
    open(folder_.empty() ? currentFolder() : folder_);
    ListControl::Refresh();
}

void FolderList::open(std::filesystem::path folder)
{
    // The folder is stored only after read returns: if read throws, the next Refresh still uses
    // the earlier one.
    read(folder);
    folder_ = std::move(folder);
}

bool FolderList::show(QStringList texts)
{
    if (texts == items().texts())
        return false;
    items().assign(std::move(texts));
    return true;
}

void refreshEach(std::initializer_list<std::reference_wrapper<FolderList>> lists)
{
    // Only RuntimeError is held back; another exception ends the loop at once.
    std::optional<RuntimeError> first;
    for (FolderList& list : lists) {
        try {
            list.Refresh();
        } catch (const RuntimeError& error) {
            if (!first)
                first = error;
        }
    }
    if (first)
        throw *first;
}

} // namespace rt
