#pragma once
// The cell store as a table for the grid: rows and columns headed by their numbers.
#include <QAbstractTableModel>

#include "partners/worksheet/cell_store.h"

namespace worksheet {

class SheetModel : public QAbstractTableModel {
public:
    explicit SheetModel(CellStore& store, QObject* parent = nullptr);

    QModelIndex indexOf(Address at) const { return index(at.row - 1, at.column - 1); }
    static Address addressOf(const QModelIndex& index) { return {index.row() + 1, index.column() + 1}; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CellStore& store_;
};

} // namespace worksheet
