// SPDX-License-Identifier: GPL-3.0-or-later
// Esc in a window does what its close box does.
#pragma once

class QWidget;

// Esc pressed anywhere in window, and not taken by the control that has the
// focus (an open list, a zoom being dragged on the chart), closes window as
// its close box does: both reach its closeEvent, the one place that knows
// what closing means for it. Left to itself, a dialog's Esc would only hide
// it (reject), so a window that ends a mode on closing would stay half open.
void CloseOnEscape(QWidget *window);
