// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's tool windows open, so that each can be found and none hides the menu bar or the readout.
#include "ui/WindowPlacement.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QWidget>

namespace {

// Room left between a tool window and what it sits beside.
constexpr int Gap = 8;

bool Covers(const QRect &place, const QList<QRect> &others)
{
    return std::any_of(others.begin(), others.end(), [&place](const QRect &other) { return place.intersects(other); });
}

// The place moved up or left as far as needed to end on the screen, and
// down or right to start on it.
QRect OnScreen(QRect place, const QRect &screen)
{
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveTop(std::max(place.top(), screen.top()));
    return place;
}

QRect AtChartCorner(QSize frame, const QRect &chart, ChartCorner corner)
{
    QRect place(QPoint(0, 0), frame);
    switch (corner) {
    case ChartCorner::TopLeft:
        place.moveTopLeft(chart.topLeft() + QPoint(Gap, Gap));
        break;
    case ChartCorner::TopRight:
        place.moveTopRight(chart.topRight() + QPoint(-Gap, Gap));
        break;
    case ChartCorner::BottomRight:
        place.moveBottomRight(chart.bottomRight() - QPoint(Gap, Gap));
        break;
    case ChartCorner::Centre:
        place.moveCenter(chart.center());
        break;
    }
    return place;
}

} // namespace

QPoint ToolWindowPosition(QSize frame, const ToolWindowSurroundings &around, ChartCorner corner)
{
    std::vector<QRect> candidates;
    // Beside the main window, level with the top of the chart or with its bottom.
    for (const int left : {around.owner.right() + 1 + Gap, around.owner.left() - Gap - frame.width()}) {
        candidates.emplace_back(QPoint(left, around.chart.top()), frame);
        candidates.emplace_back(QPoint(left, around.chart.bottom() + 1 - frame.height()), frame);
    }
    // Over the chart, the preferred corner first.
    candidates.push_back(AtChartCorner(frame, around.chart, corner));
    for (const ChartCorner other :
         {ChartCorner::TopRight, ChartCorner::TopLeft, ChartCorner::BottomRight, ChartCorner::Centre})
        if (other != corner)
            candidates.push_back(AtChartCorner(frame, around.chart, other));

    auto fits = [&around](const QRect &place, bool besideOthers) {
        return around.screen.contains(place) && !Covers(place, around.keepVisible) &&
               (!besideOthers || !Covers(place, around.openWindows));
    };
    for (const bool besideOthers : {true, false})
        for (const QRect &place : candidates)
            if (fits(place, besideOthers))
                return place.topLeft();
    // Nowhere clear of the menu bar and the readout: the preferred corner,
    // pushed onto the screen.
    return OnScreen(AtChartCorner(frame, around.chart, corner), around.screen).topLeft();
}

QSize MainWindowOpeningSize(QSize screen, QSize design)
{
    // The design's proportions kept, as large as three quarters of the
    // screen allow in both directions.
    const double grow =
        std::max(1.0, std::min(0.75 * screen.width() / design.width(), 0.75 * screen.height() / design.height()));
    const QSize grown(int(design.width() * grow), int(design.height() * grow));
    return grown.boundedTo(screen * 0.9);
}

QSize MainWindowMinimumSize(QSize screen, QSize design)
{
    return design.boundedTo(screen * 0.9);
}

void PlaceToolWindow(QWidget *tool, ChartCorner corner)
{
    const QWidget *owner = tool->parentWidget();
    const auto *surroundings = dynamic_cast<const ToolWindowOwner *>(owner);
    if (!surroundings)
        return;
    ToolWindowSurroundings around = surroundings->SurroundingsOfToolWindows();
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != tool && other != owner && other->isVisible() && other->parentWidget() == owner)
            around.openWindows.append(other->frameGeometry());
    // A window not shown yet has no frame of its own: it will get one like the owner's.
    QSize frame = tool->frameGeometry().size();
    if (!tool->isVisible()) {
        // Not shown yet: it will open at its preferred size unless it was
        // given one, in a frame like the owner's.
        const QSize margins = owner->frameGeometry().size() - owner->geometry().size();
        frame = (tool->testAttribute(Qt::WA_Resized) ? tool->size() : tool->sizeHint()) + margins;
    }
    tool->move(ToolWindowPosition(frame, around, corner));
}
