// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Tab walks a window's controls: the order in which they are laid out on screen.
#include "ui/TabOrder.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>

namespace {

void CollectFromLayout(QLayout *layout, QList<QWidget *> &stops);

void CollectFromWidget(QWidget *widget, QList<QWidget *> &stops)
{
    if (widget->focusPolicy() & Qt::TabFocus)
        stops.append(widget);
    // A widget that lays out controls of its own (a frame, a group, an
    // arrow pair) is walked inside before the next one.
    if (QLayout *inner = widget->layout())
        CollectFromLayout(inner, stops);
}

void CollectFromItem(QLayoutItem *item, QList<QWidget *> &stops)
{
    if (QWidget *widget = item->widget())
        CollectFromWidget(widget, stops);
    else if (QLayout *inner = item->layout())
        CollectFromLayout(inner, stops);
}

// The items of a layout as they appear on screen, top to bottom and left to right.
std::vector<QLayoutItem *> ItemsInReadingOrder(QLayout *layout)
{
    std::vector<QLayoutItem *> items;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        std::vector<std::tuple<int, int, QLayoutItem *>> placed;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            placed.emplace_back(row, column, grid->itemAt(i));
        }
        std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        for (const auto &entry : placed)
            items.push_back(std::get<2>(entry));
        return items;
    }
    for (int i = 0; i < layout->count(); ++i)
        items.push_back(layout->itemAt(i));
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        const QBoxLayout::Direction direction = box->direction();
        if (direction == QBoxLayout::RightToLeft || direction == QBoxLayout::BottomToTop)
            std::reverse(items.begin(), items.end());
    }
    return items;
}

void CollectFromLayout(QLayout *layout, QList<QWidget *> &stops)
{
    for (QLayoutItem *item : ItemsInReadingOrder(layout))
        CollectFromItem(item, stops);
}

} // namespace

void OrderTabsAsLaidOut(QWidget *container)
{
    QList<QWidget *> stops;
    if (QLayout *layout = container->layout())
        CollectFromLayout(layout, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}
