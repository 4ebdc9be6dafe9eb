// SPDX-License-Identifier: GPL-3.0-or-later
// Reads written workbooks back with readers that share no code with the writers.
#pragma once

#include <map>
#include <ostream>
#include <utility>

#include <QString>
#include <QStringList>

struct ReadCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;

    bool operator==(const ReadCell &other) const = default;
};

struct ReadWorkbook {
    bool ok = false;
    QString error;
    QStringList sheetNames;
    // Rows and columns of the first sheet's used range, counted from row 0.
    qsizetype rows = 0;
    int columns = 0;
    std::map<std::pair<qsizetype, int>, ReadCell> cells; // non-empty cells only

    ReadCell At(qsizetype row, int column) const;
};

ReadCell NumberCell(double value);
ReadCell TextCell(const QString &text);
ReadCell EmptyCell();

// An .xls workbook through FreeXL (BIFF8, its container included).
ReadWorkbook ReadXlsWithFreeXL(const QString &path);
// An .xls workbook through Python's xlrd, which also reads texts continued
// over more than two records (FreeXL stops at those).
ReadWorkbook ReadXlsWithXlrd(const QString &path);
// An .xlsx workbook through Python's openpyxl.
ReadWorkbook ReadXlsxWithOpenpyxl(const QString &path);
// By the file name's extension.
ReadWorkbook ReadBack(const QString &path);

// Readable failure output.
void PrintTo(const ReadCell &cell, std::ostream *out);
