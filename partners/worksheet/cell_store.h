#pragma once
// The cells of the worksheet: one sheet, "Sheet1", addressed by row and column from 1 (R1C1).
// Kept apart from the window so that other ways in (a link service) can share it.
#include <QObject>
#include <QString>
#include <map>
#include <utility>

#include "runtime/language/literals.h"

namespace worksheet {

class CellStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 100;
    static constexpr int kColumns = 26;

    explicit CellStore(QObject* parent = nullptr) : QObject(parent) {}

    QString sheetName() const { return u"Sheet1"_s; }
    int rowCount() const { return kRows; }
    int columnCount() const { return kColumns; }
    bool contains(int row, int column) const;

    // An empty text for a cell that holds nothing or lies outside the sheet.
    QString cell(int row, int column) const;
    // Ignored outside the sheet; an empty text clears the cell.
    void setCell(int row, int column, const QString& text);

    // "R3C2" for row 3, column 2.
    static QString address(int row, int column);

signals:
    void cellChanged(int row, int column);

private:
    std::map<std::pair<int, int>, QString> cells_;
};

} // namespace worksheet
