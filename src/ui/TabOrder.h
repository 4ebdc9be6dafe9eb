// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Tab walks a window's controls: the order in which they are laid out on screen.
#pragma once

class QWidget;

// Chains the controls under container that Tab can reach in reading order:
// a row before the row below it, left before right, and everything inside
// a group or a compound control (a frame, an arrow pair) before what comes
// after it. The order comes from the layouts, so it holds for controls
// hidden at the moment and at any window size. Call it again after a
// control is added to a layout.
void OrderTabsAsLaidOut(QWidget *container);
