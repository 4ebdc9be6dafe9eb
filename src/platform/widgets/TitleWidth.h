// SPDX-License-Identifier: GPL-3.0-or-later
// How wide a window must be for the window manager to show its title whole.
#pragma once

class QString;
class QWidget;

// The least width of a window's client area whose title bar shows the whole
// title beside the frame's icon and buttons: the title in the bold font a
// window manager uses for it, and a square button a title line high, with
// its padding, for the icon and for each of the buttons (minimise, maximise
// and close, which some window managers show even where the window asks for
// close alone).
int WidthForTitle(const QWidget *window, const QString &title);
