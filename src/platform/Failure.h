// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time failure that ends a command quietly at its trap.
#pragma once

#include <stdexcept>
#include <string>

#include <QString>

// Thrown by the routine that fails (an overflow, a bad index, a file that
// will not open) and caught at the command or event boundary that traps it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString &what) : std::runtime_error(what.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};
