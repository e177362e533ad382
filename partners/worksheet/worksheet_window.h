#pragma once
// The worksheet's window: the grid of Sheet1's cells, editable, with the current cell's
// R1C1 address above it and the sheet's tab below. Half the screen wide and high, at its left.
#include <QMainWindow>

class QLabel;
class QTableView;

namespace worksheet {

class CellStore;
class SheetModel;

class WorksheetWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WorksheetWindow(CellStore& store, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }
    QString currentAddress() const;

    // Shows the window, or brings it back, in front and with the focus on the grid.
    void bringToFront();

private:
    CellStore& store_;
    SheetModel* model_;
    QTableView* grid_;
    QLabel* addressBox_;
};

} // namespace worksheet
