#include "runtime/controls/dirlistbox.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "runtime/controls/list_view.h"
#include "runtime/events/application.h"
#include "runtime/events/dispatch.h"
#include "runtime/language/errors.h"
#include "runtime/language/folders.h"
#include "runtime/services/drag.h"

namespace rt {
namespace {

// A classic folder, drawn rather than read from the style's files.
QIcon folderIcon(bool open)
{
    return drawnIcon([open](QPainter& p) {
        p.setPen(QColor(128, 96, 0));
        p.setBrush(QColor(230, 190, 60));
        p.drawPolygon(QPolygon{{1, 3}, {6, 3}, {7, 5}, {14, 5}, {14, 13}, {1, 13}});
        p.setBrush(QColor(255, 224, 112));
        if (open)
            p.drawPolygon(QPolygon{{3, 7}, {15, 7}, {13, 13}, {1, 13}});
        else
            p.drawRect(1, 6, 13, 7);
    });
}

// Draws an item with its folder icon, as far in as it is deep.
class FolderPainter : public QStyledItemDelegate {
public:
    FolderPainter(QWidget& view, const int& openFolders)
        : QStyledItemDelegate(&view), openFolders_(openFolders), open_(folderIcon(true)), closed_(folderIcon(false))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // However deep the folder lies, half of the list is left for the names.
        const double step = std::min(8.0, option.widget->width() / 2.0 / std::max(openFolders_, 1));
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(int(step * std::min(index.row(), openFolders_)), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = index.row() < openFolders_ ? open_ : closed_;
    }

private:
    const int& openFolders_;
    QIcon open_, closed_;
};

} // namespace

DirListBox::DirListBox(Container& parent, const QString& name, int index) : FolderList(parent, name, index)
{
    view().setItemDelegate(new FolderPainter(view(), openFolders_));
    view().opened = [this](int position) { dispatch([&] { open(paths_.at(position)); }); };
    DragService::letDoubleClicksThrough(*view().viewport());

    // Some folder is always selected: its bar is grey without the focus, so that the focus shows.
    QPalette palette = view().palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
    view().setPalette(palette);
}

void DirListBox::read(const std::filesystem::path& folder)
{
    QStringList texts;
    std::vector<std::filesystem::path> paths;
    for (const std::filesystem::path& step : folder) {
        texts << QString::fromStdString(step);
        paths.push_back(paths.empty() ? step : paths.back() / step);
    }
    const int openFolders = int(paths.size());
    std::vector<FileName> subfolders;
    try {
        subfolders = subfoldersIn(folder);
    } catch (const RuntimeError&) {
        // A list that shows nothing yet shows at least the way up, so that the learner can go back.
        if (paths_.empty())
            showFolders(std::move(texts), std::move(paths), openFolders);
        throw;
    }
    for (const FileName& subfolder : subfolders) {
        texts << subfolder.text;
        paths.push_back(folder / subfolder.bytes);
    }
    showFolders(std::move(texts), std::move(paths), openFolders);
}

void DirListBox::showFolders(QStringList texts, std::vector<std::filesystem::path> paths, int openFolders)
{
    paths_ = std::move(paths);
    const bool otherDepth = std::exchange(openFolders_, openFolders) != openFolders;
    if (show(std::move(texts)) || otherDepth) {
        const QModelIndex current = items().index(openFolders - 1);
        view().setCurrentIndex(current);
        view().scrollTo(current, QAbstractItemView::PositionAtCenter);
        view().viewport()->update();
    }
}

} // namespace rt
