// SPDX-License-Identifier: GPL-3.0-or-later
// Storage and bounds of a worksheet's cells.
#include "export/Sheet.h"

#include <algorithm>

#include "platform/Failure.h"

// Cells lie row after row in one flat vector, so the cell at row r and column c has index r *
// columns_ + c, and the row count is the vector's size divided by columns_. A column count below 1
// is raised to 1, which keeps that division valid. A row must be appended before its cells can be
// set.
Sheet::Sheet(QString name, int columnCount) : name_(std::move(name)), columns_(std::max(1, columnCount)) {}

qsizetype Sheet::AppendRow()
{
    const qsizetype row = RowCount();
    cells_.resize(cells_.size() + static_cast<size_t>(columns_));
    return row;
}

void Sheet::SetCell(qsizetype row, int column, SheetCell cell)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        throw Failure(QStringLiteral("Cell outside the sheet"));
    cells_[static_cast<size_t>(row * columns_ + column)] = std::move(cell);
}

const SheetCell &Sheet::Cell(qsizetype row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        throw Failure(QStringLiteral("Cell outside the sheet"));
    return cells_[static_cast<size_t>(row * columns_ + column)];
}

qsizetype Sheet::UsedRowCount() const
{
    for (qsizetype i = static_cast<qsizetype>(cells_.size()) - 1; i >= 0; --i) {
        // The last non-empty index gives the row: with 2 columns, index 5 lies in row 2, so 3 rows
        // are used.
        if (!cells_[static_cast<size_t>(i)].IsEmpty())
            return i / columns_ + 1;
    }
    return 0;
}

qsizetype Sheet::LongestText() const
{
    qsizetype longest = 0;
    for (const SheetCell &cell : cells_) {
        if (cell.IsText())
            longest = std::max(longest, cell.TextValue().size());
    }
    return longest;
}
