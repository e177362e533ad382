/*
 * Reads and writes cell addresses and keeps the cells in a map without empty entries; a change is
 * stored first and announced after.
 */
#include "partners/worksheet/cell_store.h"

#include <QRegularExpression>

namespace worksheet {

std::optional<Address> Address::parse(const QString& text)
{
    // The whole text must match, in either case: "r3c2" is accepted, and text() gives it back as
    // "R3C2".
    static const QRegularExpression form(u"\\AR([0-9]+)C([0-9]+)\\z"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    const Address at{match.captured(1).toInt(), match.captured(2).toInt()}; // 0 for no match or too many digits
    if (at.row < 1 || at.row > kRows || at.column < 1 || at.column > kColumns)
        return std::nullopt;
    return at;
}

QString Address::text() const { return u"R%1C%2"_s.arg(row).arg(column); }

Cell CellStore::cell(Address at) const
{
    const auto found = cells_.find(at);
    return found == cells_.end() ? Cell() : found->second;
}

void CellStore::setCell(Address at, const Cell& contents)
{
    // Writing the same contents again sends no signal.
    if (cell(at) == contents)
        return;
    if (contents == Cell())
        cells_.erase(at);
    else
        cells_[at] = contents;
    emit cellChanged(at);
}

} // namespace worksheet
