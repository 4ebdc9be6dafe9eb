// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 desktop of the openbox session test: what its window manager tells of the program's windows, and keys
// typed at it as a user types them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// Whether the program runs on an X11 display (the openbox session test's).
bool OnX11();

// The actions the window manager allows on a shown window, as it tells them
// in _NET_WM_ALLOWED_ACTIONS once it has taken the window in; none when there
// is no window manager or xprop cannot be run.
QStringList AllowedActions(const QWidget *window);

// The window the window manager has made the active one (_NET_ACTIVE_WINDOW
// on the root window); 0 when there is none or xprop cannot be run.
WId ActiveWindow();

// The program's shown window that the window manager has made the active
// one; nullptr when the active window is none of them.
QWidget *ActiveProgramWindow();

// The title of the program's window that is the active one, or what is
// active instead ("no window", "a window of another program").
QString ActiveWindowTitle();

// Returns once the window manager has dealt with every request the program
// has sent it so far (a window's own request to be made active, say, which
// would otherwise come after keys typed next), without running the event
// loop: it is asked after them to add a desktop and then to take it away
// again, and it handles what it is sent in turn. False when it did not.
bool CatchUpWithWindowManager();

// Types keys, named as xdotool names them ("alt+c", "Escape", "alt+v t"), to
// whichever window has the keyboard, as a user types them; false when
// xdotool cannot be run.
bool TypeKeys(const QString &keys);
