#include "partners/worksheet/worksheet_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QMoveEvent>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "partners/worksheet/sheet_model.h"

namespace worksheet {

namespace {

// Taken for the window manager's frame until the window is on the screen and its own is known.
constexpr QMargins kLikelyFrame{2, 24, 2, 4};

// Every lesson leaves this part of its window clear: right of the method options, below the usage
// list, above the explanation panel and left of the targets and the link panel. In the 655 by 510
// units of the lesson's client area, with room for a menu bar. Where a method list is wide, only
// its empty right part lies under it.
constexpr QRectF kClearInLessons{QPointF(185, 172), QPointF(367, 345)};

// The cell cursor with cells around it, on a screen where that part is smaller.
constexpr QSize kSmallest{200, 230};

// Where the worksheet stands, its frame included.
QRect clearOfLessonPanels(const QRect& screen, QMargins frame)
{
    // A lesson window stands centred, 19/20 of the screen wide and 18/20 high, in a frame like ours.
    QRect lesson(0, 0, screen.width() * 19 / 20, screen.height() * 18 / 20);
    lesson.moveCenter(screen.center());
    const QRectF client = lesson - frame;
    const double x = client.width() / 655, y = client.height() / 510;
    QRect outer = QRectF(client.left() + kClearInLessons.left() * x, client.top() + kClearInLessons.top() * y,
                         kClearInLessons.width() * x, kClearInLessons.height() * y)
                      .toRect();
    // Larger, it reaches to the right and up, away from the explanation panel and the exit button.
    const QPoint corner = outer.bottomLeft();
    outer.setSize(outer.size().expandedTo(kSmallest));
    outer.moveBottomLeft(corner);
    return outer;
}

} // namespace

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

    placedInFrame_ = kLikelyFrame;
    placeAmongLessonPanels(kLikelyFrame);
    select({1, 1});
    grid_->setFocus();
}

void WorksheetWindow::placeAmongLessonPanels(QMargins frame)
{
    placed_ = clearOfLessonPanels(screen()->geometry(), frame) - frame;
    setGeometry(placed_);
}

void WorksheetWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Once the window manager has framed the window, its real frame takes the place, unless the
    // learner has moved the window already: from then on it stays wherever the learner puts it.
    if (!placedInFrame_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    if (frame != std::exchange(placedInFrame_, std::nullopt) && geometry() == placed_)
        placeAmongLessonPanels(frame);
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
