// SPDX-License-Identifier: GPL-3.0-or-later
// Column widths shared out within a list's width.
#pragma once

#include <vector>

// The widths for columns that want these widths within room: each gets what
// it wants when all fit, the leftover going to the last; otherwise the
// narrow ones keep theirs and the widest are cut to one equal width, so
// that together they fill room exactly.
std::vector<int> FitColumnWidths(const std::vector<int> &wanted, int room);
