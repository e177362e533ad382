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

#include "framework/lesson_geometry.h"
#include "partners/worksheet/sheet_model.h"

namespace worksheet {

namespace {

// Taken for the window manager's frame until the window is on the screen and its own is known.
constexpr QMargins kLikelyFrame{2, 24, 2, 4};

// The cell cursor with cells around it, on a screen where that part is smaller.
constexpr QSize kSmallest{200, 230};

// Where the worksheet stands, its frame included: over the part that every lesson leaves clear,
// in a lesson window framed as ours is.
QRect clearOfLessonPanels(const QRect& screen, QMargins frame)
{
    const QRectF client = fw::lessonWindowOn(screen) - frame;
    const double x = client.width() / fw::kLessonScale.width(), y = client.height() / fw::kLessonScale.height();
    const QRectF& clear = fw::kClearInLessons;
    QRect outer =
        QRectF(client.left() + clear.left() * x, client.top() + clear.top() * y, clear.width() * x, clear.height() * y)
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
