#pragma once
// The worksheet's window: the grid of Sheet1's cells, editable, with the current cell's
// R1C1 address above it and the sheet's tab below.
#include <QWidget>

#include "partners/worksheet/cell_store.h"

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

private:
    void placeBesideLesson();
    void showInFront();

    SheetModel* model_;
    QTableView* grid_;
};

} // namespace worksheet
