#include "partners/worksheet/worksheet_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "partners/worksheet/cell_store.h"
#include "partners/worksheet/sheet_model.h"
#include "runtime/language/literals.h"

namespace worksheet {

WorksheetWindow::WorksheetWindow(CellStore& store, QWidget* parent)
    : QMainWindow(parent), store_(store), model_(new SheetModel(store, this))
{
    setObjectName(u"worksheet"_s);
    setWindowTitle(u"%1 - ワークシート"_s.arg(store_.sheetName()));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    addressBox_ = new QLabel(central);
    addressBox_->setObjectName(u"addressBox"_s);
    addressBox_->setFrameShape(QFrame::Panel);
    addressBox_->setFrameShadow(QFrame::Sunken);
    addressBox_->setMinimumWidth(80);
    addressBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(addressBox_);

    grid_ = new QTableView(central);
    grid_->setObjectName(u"grid"_s);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setDefaultSectionSize(64);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    // Typing into a cell replaces it, F2 or a double click edits it, as in any spreadsheet.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    layout->addWidget(grid_, 1);

    auto* tabs = new QTabBar(central);
    tabs->setObjectName(u"sheetTabs"_s);
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setExpanding(false);
    tabs->addTab(store_.sheetName());
    layout->addWidget(tabs, 0, Qt::AlignLeft);

    setCentralWidget(central);

    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { addressBox_->setText(currentAddress()); });
    grid_->setCurrentIndex(model_->index(0, 0));
    addressBox_->setText(currentAddress());

    // Half the screen, on its left: the lessons count on the right of their window, and the
    // learner watches both.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() / 2, area.height() / 2);
        move(area.left(), area.top() + area.height() / 4);
    }
}

QString WorksheetWindow::currentAddress() const
{
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? CellStore::address(i.row() + 1, i.column() + 1) : QString();
}

void WorksheetWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    grid_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace worksheet
