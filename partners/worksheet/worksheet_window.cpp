#include "partners/worksheet/worksheet_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "partners/worksheet/sheet_model.h"

namespace worksheet {

WorksheetWindow::WorksheetWindow(CellStore& store) : model_(new SheetModel(store, this)), grid_(new QTableView)
{
    setWindowTitle(u"%1 - ワークシート"_s.arg(kSheetName));

    auto* addressBox = new QLabel;
    addressBox->setFrameStyle(int(QFrame::Panel) | QFrame::Sunken);
    addressBox->setMinimumWidth(80);

    grid_->setModel(model_);
    grid_->horizontalHeader()->setDefaultSectionSize(kCellSize.width());
    grid_->verticalHeader()->setDefaultSectionSize(kCellSize.height());
    grid_->setWordWrap(false);
    // Typing into a cell replaces it, F2 or a double click edits it, as in any spreadsheet.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, addressBox,
            [addressBox](const QModelIndex& current) { addressBox->setText(SheetModel::addressOf(current).text()); });

    auto* tabs = new QTabBar;
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->addTab(kSheetName);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(addressBox, 0, Qt::AlignLeft);
    layout->addWidget(grid_, 1);
    layout->addWidget(tabs, 0, Qt::AlignLeft);

    placeBesideLesson();
    select({1, 1});
    grid_->setFocus();
}

// The bottom left of the screen is clear of a lesson's lists and targets, so the learner can
// watch both windows.
void WorksheetWindow::placeBesideLesson()
{
    constexpr QMargins roomForFrame{4, 28, 4, 6};
    const QRect screenArea = screen()->availableGeometry();
    QRect outer(0, 0, screenArea.width() / 2, screenArea.height() / 3);
    outer.moveBottomLeft(screenArea.bottomLeft());
    setGeometry(outer - roomForFrame);
}

void WorksheetWindow::select(Address at)
{
    grid_->selectionModel()->setCurrentIndex(model_->indexOf(at), QItemSelectionModel::ClearAndSelect);
    scrollTo(at);
}

void WorksheetWindow::scrollTo(Address at) { grid_->scrollTo(model_->indexOf(at)); }

void WorksheetWindow::finishEditing()
{
    if (QWidget* editor = grid_->indexWidget(grid_->currentIndex())) {
        emit grid_->itemDelegate()->commitData(editor);
        emit grid_->itemDelegate()->closeEditor(editor);
    }
}

void WorksheetWindow::comeForward()
{
    // A window manager gives the focus to a window that it restores, but not to a new one.
    if (isMinimized()) {
        hide();
        destroy();
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    showInFront();
}

void WorksheetWindow::activate()
{
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    showInFront();
    activateWindow();
}

void WorksheetWindow::showInFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

} // namespace worksheet
