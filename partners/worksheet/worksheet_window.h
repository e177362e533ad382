#pragma once
// The worksheet's window: the grid of Sheet1's cells, editable, with the current cell's
// R1C1 address above it and the sheet's tab below.
#include <QRect>
#include <QWidget>
#include <optional>

#include "partners/worksheet/cell_store.h"

class QMoveEvent;
class QTableView;

namespace worksheet {

class SheetModel;

inline constexpr QSize kCellSize{88, 20};

class WorksheetWindow : public QWidget {
public:
    explicit WorksheetWindow(CellStore& store);

    // Moves the cell cursor, and scrolls there.
    void select(Address at);
    // Brings a cell into view; the cursor stays where it is.
    void scrollTo(Address at);
    // Stores what the learner is still typing into a cell.
    void finishEditing();

    // Shows the window, or brings it back, above the others; the focus stays where it is.
    void comeForward();
    // The same, and takes the focus.
    void activate();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    // Comes up between the panels of a lesson window, which stand in the same places on every
    // screen of a size.
    void placeAmongLessonPanels(QMargins frame);
    void showInFront();

    SheetModel* model_;
    QTableView* grid_;
    // The frame that the place allows for, until the window manager has framed the window.
    std::optional<QMargins> placedInFrame_;
    QRect placed_; // where the window was put, its frame left out
};

} // namespace worksheet
