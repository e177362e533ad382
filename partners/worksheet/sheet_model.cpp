#include "partners/worksheet/sheet_model.h"

namespace worksheet {

SheetModel::SheetModel(CellStore& store, QObject* parent) : QAbstractTableModel(parent), store_(store)
{
    connect(&store_, &CellStore::cellChanged, this, [this](int row, int column) {
        const QModelIndex i = index(row - 1, column - 1);
        emit dataChanged(i, i);
    });
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : store_.rowCount(); }
int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : store_.columnCount(); }

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return store_.cell(index.row() + 1, index.column() + 1);
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    store_.setCell(index.row() + 1, index.column() + 1, value.toString());
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant SheetModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return section + 1;
}

} // namespace worksheet
