// SPDX-License-Identifier: GPL-3.0-or-later
// A tool window's menu letters open its own menu bar's items.
#pragma once

class QMenuBar;

// Qt keeps the owner window's Alt+letter shortcuts working while one of its
// tool windows is the active window, so a letter that both menu bars
// underline (the TEMP BAR window's CONFIGURE, the main window's CHART) goes
// to whichever bar Qt finds first, most often the owner's. With this, the
// active window's own bar takes the letters it underlines: Alt+letter
// anywhere in the window, and the bare letter while the bar holds the
// keyboard after Alt alone, which also runs a command that sits on the bar
// itself rather than only marking it. Letters the bar does not underline
// still reach the owner's menus.
void KeepMenuLettersInWindow(QMenuBar *bar);
