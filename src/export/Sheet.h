// SPDX-License-Identifier: GPL-3.0-or-later
// One worksheet as rows of cells, each empty, a number or a text (never a formula).
#pragma once

#include <variant>
#include <vector>

#include <QString>

// A cell's content. A text is always stored as text, even when it starts
// with "=" or looks like a number.
struct SheetCell {
    std::variant<std::monostate, double, QString> content;

    static SheetCell Number(double value) { return SheetCell{value}; }
    static SheetCell Text(QString text) { return SheetCell{std::move(text)}; }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(content); }
    bool IsNumber() const { return std::holds_alternative<double>(content); }
    bool IsText() const { return std::holds_alternative<QString>(content); }
    double NumberValue() const { return std::get<double>(content); }
    const QString &TextValue() const { return std::get<QString>(content); }
};

class Sheet {
public:
    // A sheet of the given name whose rows have columnCount cells each.
    Sheet(QString name, int columnCount);

    const QString &Name() const { return name_; }
    int ColumnCount() const { return columns_; }
    // Rows appended so far, empty ones included.
    qsizetype RowCount() const { return static_cast<qsizetype>(cells_.size()) / columns_; }

    // Appends an empty row and returns its index (rows counted from 0).
    qsizetype AppendRow();
    // Sets a cell of an existing row; an index outside the sheet is a Failure.
    void SetCell(qsizetype row, int column, SheetCell cell);
    const SheetCell &Cell(qsizetype row, int column) const;

    // Rows up to and including the last one holding a cell: what a workbook
    // has to store (trailing empty rows hold nothing).
    qsizetype UsedRowCount() const;
    // Characters in the longest text cell.
    qsizetype LongestText() const;

    void Reserve(qsizetype rows) { cells_.reserve(static_cast<size_t>(rows * columns_)); }

private:
    QString name_;
    int columns_;
    std::vector<SheetCell> cells_;
};
