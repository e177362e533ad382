#include "partners/worksheet/cell_store.h"

#include "runtime/language/literals.h"

namespace worksheet {

bool CellStore::contains(int row, int column) const
{
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
}

QString CellStore::cell(int row, int column) const
{
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QString() : it->second;
}

void CellStore::setCell(int row, int column, const QString& text)
{
    if (!contains(row, column) || cell(row, column) == text)
        return;
    if (text.isEmpty())
        cells_.erase({row, column});
    else
        cells_[{row, column}] = text;
    emit cellChanged(row, column);
}

QString CellStore::address(int row, int column) { return u"R%1C%2"_s.arg(row).arg(column); }

} // namespace worksheet
