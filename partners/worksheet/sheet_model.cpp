#include "partners/worksheet/sheet_model.h"

namespace worksheet {

SheetModel::SheetModel(CellStore& store, QObject* parent) : QAbstractTableModel(parent), store_(store)
{
    connect(&store_, &CellStore::cellChanged, this, [this](Address at) { emit dataChanged(indexOf(at), indexOf(at)); });
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRows; }
int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    const Cell cell = store_.cell(addressOf(index));
    switch (role) {
    case Qt::EditRole: return cell.text;
    // A row is one line high; and laying out all of a huge text would hold the window up.
    case Qt::DisplayRole: return cell.text.left(1000).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
    case Qt::DecorationRole: return cell.thumbnail.isNull() ? QVariant() : cell.thumbnail;
    default: return {};
    }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // An editor that was only opened and closed leaves a picture in its cell.
    if (value != data(index, role))
        store_.setCell(addressOf(index), {.text = value.toString()});
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace worksheet
