// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's tool windows open, so that each can be found and none hides the menu bar or the readout.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// What a tool window of the main window is placed against, in screen
// coordinates: the screen's free area, the main window's frame, the chart's
// area (which a tool window may cover), what must stay in view (the menu bar
// and the readout panel) and the tool windows already open.
struct ToolWindowSurroundings {
    QRect screen;
    QRect owner;
    QRect chart;
    QList<QRect> keepVisible;
    QList<QRect> openWindows;
};

// The corner of the chart a tool window prefers when there is no room
// beside the main window; Centre puts it over the middle of the chart.
enum class ChartCorner { TopLeft, TopRight, BottomRight, Centre };

// The top-left corner of a tool window's frame of the given size: beside the
// main window, level with the chart, where the screen has room for it;
// otherwise over the chart at the preferred corner, then at the others. A
// place that covers another open tool window is taken only when there is no
// other. The window is always wholly on the screen when it fits there, and
// never covers what must stay in view when the chart has room for it.
QPoint ToolWindowPosition(QSize frame, const ToolWindowSurroundings &around, ChartCorner corner);

// The main window's size at start on a screen with this free area: its
// design size (about 12000 x 8400 twips) on a small screen, growing with a
// larger one to three quarters of it, never beyond nine tenths.
QSize MainWindowOpeningSize(QSize screen, QSize design);
// The least size of the main window: its design size, or the screen when smaller.
QSize MainWindowMinimumSize(QSize screen, QSize design);

class QWidget;

// What a window that owns tool windows tells about where they may go.
class ToolWindowOwner {
public:
    virtual ~ToolWindowOwner() = default;
    // Where its tool windows may open and what they must leave in view, in
    // screen coordinates; the open tool windows are left out.
    virtual ToolWindowSurroundings SurroundingsOfToolWindows() const = 0;
};

// Moves tool to its place beside or over its owner, the window it belongs
// to (its parent), as the owner's surroundings and the owner's other open
// tool windows are now. A tool whose owner tells no surroundings stays where
// it is.
void PlaceToolWindow(QWidget *tool, ChartCorner corner);
