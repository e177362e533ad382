#pragma once
// The cell store as a table for the grid: rows and columns headed by their numbers.
#include <QAbstractTableModel>

#include "partners/worksheet/cell_store.h"

namespace worksheet {

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SheetModel(CellStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CellStore& store_;
};

} // namespace worksheet
