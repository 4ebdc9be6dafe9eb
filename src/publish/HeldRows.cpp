// SPDX-License-Identifier: GPL-3.0-or-later
// Rows a full disk refused, kept in order until they can be written, up to a bound.
#include "publish/HeldRows.h"

#include <utility>

void HeldRows::Hold(Row row)
{
    if (rows_.size() >= limit_) {
        ++dropped_;
        return;
    }
    rows_.push_back(std::move(row));
}

qint64 HeldRows::TakeDropped()
{
    return std::exchange(dropped_, 0);
}
