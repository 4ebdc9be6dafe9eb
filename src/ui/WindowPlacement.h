// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's tool windows open, so that each can be found and none hides the menu bar or the readout.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// What a tool window of the main window is placed against, in screen
// coordinates: the screen's free area, the main window's frame, the chart's
// area (which a tool window may cover), what must stay in view (the menu bar
// and the readout panel), the tool windows already open with their frames and
// the part of each that must stay in view when one has to cover another (its
// title bar and menu bar), and the height of a title bar, the step of a
// cascade.
struct ToolWindowSurroundings {
    QRect screen;
    QRect owner;
    QRect chart;
    QList<QRect> keepVisible;
    QList<QRect> openWindows;
    QList<QRect> openHeadings;
    int titleBar = 24;
};

// The corner of the chart a tool window prefers when there is no room
// beside the main window; Centre puts it over the middle of the chart.
enum class ChartCorner { TopLeft, TopRight, BottomRight, Centre };

// The place moved up or left as far as needed to end on the screen, and
// down or right to start on it.
QRect OnScreen(QRect place, const QRect &screen);

// The top-left corner of a tool window's frame of the given size, wholly on
// the screen when it fits there. In order of preference: beside the main
// window; over the main window but clear of what must stay in view and of the
// open tool windows; cascaded over an open tool window, leaving every title
// bar and menu bar in view; and, on a screen too small for any of these, at
// the preferred corner of the chart. Among places alike, the one nearest the
// preferred corner.
QPoint ToolWindowPosition(QSize frame, const ToolWindowSurroundings &around, ChartCorner corner);

// The main window's size at start on a screen with this free area: its
// design size (about 12000 x 8400 twips) on a small screen, growing with a
// larger one to three quarters of it, never beyond nine tenths.
QSize MainWindowOpeningSize(QSize screen, QSize design);
// The least size of the main window: its design size, or the screen when smaller.
QSize MainWindowMinimumSize(QSize screen, QSize design);

class QWidget;

// The frame's margins around a window's client area: the window manager's,
// or, where the platform tells none (a window not yet shown, or no window
// manager), an allowance for a title bar and a thin border.
QMargins FrameMargins(const QWidget *window);

// What a window that owns tool windows tells about where they may go.
class ToolWindowOwner {
public:
    virtual ~ToolWindowOwner() = default;
    // Where its tool windows may open and what they must leave in view, in
    // screen coordinates; the open tool windows are left out.
    virtual ToolWindowSurroundings SurroundingsOfToolWindows() const = 0;
};

// Moves tool to its place beside or over its owner, the nearest window above
// it (its parent, or its parent's parent ...) that tells its surroundings, as
// they and the program's other open windows are now; a window that has no
// owner of its own names the one it opens beside. A tool with no such owner
// stays where it is.
void PlaceToolWindow(QWidget *tool, ChartCorner corner, QWidget *owner = nullptr);

// Shows a window its command opens in front of the program's others, with
// the keys: raised, and the window manager asked to make it the active
// window. Most give a new window the keys as it appears, but openbox gives
// none to a tool window such as TEMP BAR, which it takes for a helper of its
// owner.
void ShowInFront(QWidget *window);
