#pragma once
// The cells of the worksheet's one sheet. Only cells that hold something take up room.
#include <QImage>
#include <QObject>
#include <QString>
#include <map>
#include <optional>

#include "runtime/language/literals.h"

namespace worksheet {

inline const QString kSheetName = u"Sheet1"_s;
inline constexpr int kRows = 65536;
inline constexpr int kColumns = 256;

struct Address {
    int row, column; // from 1

    // "R3C2" is row 3, column 2. Nothing for any other text, or a cell outside the sheet.
    static std::optional<Address> parse(const QString& text);
    QString text() const;

    auto operator<=>(const Address&) const = default;
};

// A text, a picture, or nothing.
struct Cell {
    QString text{};
    QByteArray png{};
    QImage thumbnail{}; // the picture as the grid shows it

    bool operator==(const Cell&) const = default;
};

class CellStore : public QObject {
    Q_OBJECT
public:
    Cell cell(Address at) const;
    void setCell(Address at, const Cell& contents);

signals:
    void cellChanged(worksheet::Address at);

private:
    std::map<Address, Cell> cells_;
};

} // namespace worksheet
