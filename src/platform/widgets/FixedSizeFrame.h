// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a window that keeps one size: a title and a close box, nothing to minimise or maximise it with.
#pragma once

class QWidget;

// Gives a window that keeps one size the frame of one: its title and a close
// box, and neither a minimise button (it goes with the window it belongs to)
// nor a maximise button. Qt's hints ask every window manager for that; openbox
// grants it only to a window of the toolbar type, so on X11 the window names
// that type first and its own (utility, dialog) after it. It stays transient
// for its owner, above it, and a click in it still gives it the keys (Qt asks
// for the focus on a press). Call it before the window is first shown.
void GiveFixedSizeFrame(QWidget *window);
