// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows brought up as their commands bring them up, for the tests that go through every window.
#pragma once

class QWidget;

// Shows window, brings it to the front and waits until it is the active window.
bool MadeActive(QWidget *window);

// Each tool window shown as its command shows it; each returns the window.
QWidget *ShownGraphSettings();
QWidget *ShownTempBar();
QWidget *ShownTempBarSettings();
QWidget *ShownStoredDataPoints();
QWidget *ShownProgramParameters();
QWidget *ShownAbout();
QWidget *ShownSystemStatus();
// CURSOR DATA, opened by the main window's cursor button.
QWidget *ShownCursorData(QWidget *mainWindow);

// Closes the tool windows that a main window's end would not take with it
// cleanly: a download window still loaded, the cursor data, the graph settings.
void CloseToolWindows();
