// SPDX-License-Identifier: GPL-3.0-or-later
// Column widths shared out within a list's width.
#include "ui/ColumnWidths.h"

#include <algorithm>
#include <numeric>

std::vector<int> FitColumnWidths(const std::vector<int> &wanted, int room)
{
    std::vector<int> widths = wanted;
    if (widths.empty())
        return widths;
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total <= room) {
        widths.back() += room - total;
        return widths;
    }
    // The narrowest first: each that fits within an equal share of what is
    // left keeps its width; the rest share the remainder.
    std::vector<size_t> order(widths.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    int left = std::max(room, 0);
    size_t kept = 0;
    for (; kept < order.size(); ++kept) {
        const int share = left / static_cast<int>(order.size() - kept);
        if (wanted[order[kept]] > share)
            break;
        left -= wanted[order[kept]];
    }
    const int cut = static_cast<int>(order.size() - kept);
    for (size_t i = kept; i < order.size(); ++i)
        widths[order[i]] = left / cut;
    // What an equal share leaves over goes to the last cut column.
    widths[order.back()] += left % cut;
    return widths;
}
